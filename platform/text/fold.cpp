#include "platform/text/fold.h"

#include "platform/text/case.h"

namespace orvane::platform {
namespace {

// The Latin, Greek and Cyrillic capitals with marks, and at the same places the letters that they are made
// of.
constexpr std::u16string_view kComposed = u"ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝĀĂĄĆĈĊČĎĒĔĖĘĚĜĞĠĢĤĨĪĬĮ"
                                          u"İĴĶĹĻĽŃŅŇŌŎŐŔŖŘŚŜŞŠŢŤŨŪŬŮŰŲŴŶŸŹŻŽƠƯǍǏǑǓǕǗǙǛǞǠǢǦǨ"
                                          u"ǪǬǮǴǸǺǼǾȀȂȄȆȈȊȌȎȐȒȔȖȘȚȞȦȨȪȬȮȰȲΆΈΉΊΌΎΏΪΫϓϔЀЁЃЇЌЍЎ"
                                          u"Й";
constexpr std::u16string_view kBases = u"AAAAAACEEEEIIIINOOOOOUUUUYAAACCCCDEEEEEGGGGHIIII"
                                       u"IJKLLLNNNOOORRRSSSSTTUUUUUUWYYZZZOUAIOUUUUUAAÆGK"
                                       u"OOƷGNAÆØAAEEIIOORRUUSTHAEOOOOYΑΕΗΙΟΥΩΙΥϒϒЕЕГІКИУ"
                                       u"И";
static_assert(kComposed.size() == kBases.size());

} // namespace

char16_t FoldToBaseLetter(char16_t character)
{
    const char16_t capital = ToUpper(character);
    const std::size_t index = capital < kComposed.front() ? kComposed.npos : kComposed.find(capital);
    return index == kComposed.npos ? capital : kBases[index];
}

} // namespace orvane::platform
