#pragma once

#include "foundation/xml/xml_document.h"
#include "imaging/formats/format_registry.h"
#include "skin/loading/res_package.h"
#include "skin/style/image_style.h"
#include "skin/style/skin_style.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace orvane::skin {

class CControl;

inline constexpr std::u16string_view kDefaultDescription = u"Default.skn";

/// The slot of one package entry in the skin's picture cache.
struct SkinPicture {
    SkinPicture();
    ~SkinPicture();

    std::unique_ptr<imaging::CImageBuffer> image;
    int references = 0;
    bool failed = false;
    /// The palette entry that holds the picture's transparent colour.
    std::optional<std::size_t> key_entry;
};

/// The loaded skin: the tree of its description with a style on every element, the cache of its pictures, and
/// the factory of its controls. docs/skins.md describes the language. While one exists it is the global skin.
/// Controls point to its styles, so they must go before it is cleared. UI thread only.
class CSkin : public foundation::CXmlDocument {
public:
    /// A tag that the description may use.
    struct ElementRecord {
        SkinElementType type = SkinElementType::None;
        std::string name; ///< in lower case
        /// Every element of this name starts as a copy of it.
        const CSkinStyle* default_style = nullptr;
    };

    CSkin();
    ~CSkin() override;

    /// See `GetSkinPackagePath` for the package. False when either cannot be read, or there is no element.
    bool LoadSkin(std::u16string_view package = {}, std::u16string_view description = kDefaultDescription);
    /// Loads a description from a text, for a skin whose pictures are in the package.
    bool LoadSkinText(std::string_view description, std::u16string_view package = {});
    void Clear();

    /// The style of a top-level element, or null.
    template <typename Style = CSkinStyle>
    Style* FindElementStyle(std::string_view name, SkinElementType type) const
    {
        const auto* element =
            GetRoot() ? foundation::FindXmlNode(GetRoot()->first_child, name, type) : nullptr;
        return element ? GetElementStyle<Style>(*element) : nullptr;
    }

    /// Without rect, id or style. Null for an element type that has no control.
    virtual std::unique_ptr<CControl> CreateControl(SkinElementType type, int caption_id = 0);

    /// Takes a reference to the decoded picture of a package entry; null when there is none.
    SkinPicture* LoadImage(std::u16string_view name, PictureLoading loading = {});
    /// The picture goes with its last reference.
    void ReleaseImage(SkinPicture* picture);

    void RegisterElement(SkinElementType type, std::string_view name,
                         const CSkinStyle* default_style = nullptr);
    ElementRecord* FindElement(std::string_view name);

protected:
    virtual void RegisterElementTypes() = 0;
    virtual std::unique_ptr<CSkinStyle> CreateStyle(SkinElementType type) = 0;

private:
    using XmlNode = foundation::XmlNode;

    struct RegistryEntry {
        std::uint32_t hash = 0;
        std::unique_ptr<ElementRecord> record; ///< open elements point to it while the registry grows
    };

    bool OpenPackage(std::u16string_view package);
    /// Drops a description that would make far more of itself than a skin needs, and then answers false.
    bool AcceptSize();
    void ResetRegistry();

    XmlNode* OnNode(XmlNode* node, foundation::XmlEvent event, std::string_view name,
                    std::string_view value) override;
    XmlNode* BeginElement(XmlNode* parent, std::string_view tag);
    void SetAttribute(XmlNode& element, std::string_view name, std::string_view value);
    void SetApplicationAttribute(std::string_view name, std::string_view value);
    void NameElement(XmlNode& element, std::string_view name);
    XmlNode* FindTemplate(const XmlNode& element, std::string_view name);
    /// The first child of that name and of the element's type that came before the element.
    XmlNode* FindEarlierChild(XmlNode& parent, const XmlNode& element, std::string_view name);
    void EndElement(XmlNode& element);
    void MakeDefault(XmlNode& element, ElementRecord& record);
    void ExpandMacro(const XmlNode& source, XmlNode& element);
    void ApplyColorMask(XmlNode* first);

    /// Of the lists of children that templates have been looked up in, while a description is read.
    struct SiblingIndex {
        std::unordered_map<std::string, XmlNode*> first;
        XmlNode* read = nullptr;
    };

    CResPackage package_;
    std::vector<SkinPicture> pictures_; ///< one for each entry of the package
    std::vector<RegistryEntry> registry_;
    std::optional<ColorRef> color_mask_;
    XmlNode* macros_ = nullptr;
    XmlNode* defaults_ = nullptr;
    std::unordered_map<const XmlNode*, SiblingIndex> sibling_indexes_;
};

/// The program's skin, with the elements of element_table.cpp. The first one also registers the picture
/// formats of the module beside the executable, unless somebody has, and unloads them when it goes.
class CSkinFactory : public CSkin {
public:
    CSkinFactory();
    ~CSkinFactory() override;

protected:
    void RegisterElementTypes() override;
    std::unique_ptr<CSkinStyle> CreateStyle(SkinElementType type) override;

private:
    imaging::CProgramFormats formats_;
};

/// The global skin; null while there is none.
CSkin* GetSkin();

/// A name that is not absolute is in the "Skins" folder beside the executable, and ".tpk" is added to one
/// that lacks it. Without a name, the default package for the screen.
std::u16string GetSkinPackagePath(std::u16string_view name = {});

/// 2 on a screen whose shorter side has 480 pixels or more, else 1.
int GetVgaScale();

} // namespace orvane::skin
