#pragma once

#include "skin/style/control_style.h"

namespace orvane::skin {

class CBoxStyle;

/// The "menu" element.
class CMenuStyle : public CControlStyle {
public:
    struct Metrics {
        Metrics();
        Size margin;
        int row_height = 0;
        int border;
        int opacity = 100;
        int columns = 1;
        /// The size of the corners' ellipse; 0 for square corners.
        int round = 0;
    };

    void CopyFrom(const CSkinStyle& source) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;

    const Metrics& GetMetrics() const { return metrics_; }
    /// The "boxctrl" child without a name. A menu that has one is painted with it, row by row.
    CBoxStyle* GetRowStyle() const;
    /// The child named "header", of whatever kind.
    CControlStyle* GetHeaderStyle() const;

private:
    Metrics metrics_;
};

} // namespace orvane::skin
