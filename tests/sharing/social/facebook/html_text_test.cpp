/*
 * Table-driven checks of turning HTML into plain text: one table maps single entity names to
 * characters, the other runs whole snippets through HtmlToText with the flags that select what is
 * decoded.
 */
#include "platform/text/convert.h"
#include "sharing/social/facebook/html_text.h"

#include <gtest/gtest.h>

namespace orvane::sharing {
namespace {

TEST(LookupHtmlEntity, MatchesNamesExactly)
{
    // An expected 0 means no such entity: AMP and the bare prefix sup give 0 although amp and sup3
    // are known.
    const std::pair<std::u16string_view, char16_t> cases[] = {
        {u"amp", u'&'},  {u"AMP", 0},        {u"Egrave", 200}, {u"egrave", 232},
        {u"Euml", 203},  {u"euml", 235},     {u"sup", 0},      {u"sup3", 179},
        {u"AElig", 198}, {u"yuml", 255},     {u"nbsp", u' '},  {u"Nbsp", u' '},
        {u"hibar", 175}, {u"trade", 0x2122}, {u"", 0},         {u"ampx", 0},
    };
    for (const auto& [name, character] : cases)
        EXPECT_EQ(LookupHtmlEntity(name), character) << platform::ToUtf8(name);
}

TEST(HtmlToText, DecodesEntitiesAndTagsAsAsked)
{
    // Whatever cannot be decoded must come out as typed: &#65; becomes A, but &#300; and the
    // malformed &#6a; stay.
    const std::tuple<std::u16string_view, HtmlFlags, std::u16string_view> cases[] = {
        {u"a&nbsp;b &#65; &#300; &bogus; &amp &lt;x&gt;", HtmlFlag::Entities,
         u"a b A &#300; &bogus; &amp <x>"},
        {u"&#0;&#;&#6a;", HtmlFlag::Entities, u"&#0;&#;&#6a;"},
        {u"<b>bold</b> < p >one< /p >two<br/>three", HtmlFlag::Tags, u"bold one\ntwo\nthree"},
        {u"<a class=\"x\" HREF = \"/p?id=1\">Ann</a>", HtmlFlag::Tags, u"[/p?id=1]Ann"},
        {u"1 < 2", HtmlFlag::Tags, u"1 < 2"},
        {u"\r\nline\r\n\r\nnext <br>end", kHtmlAll, u"line next end"},
        {u"&amp;<b>", {}, u"&amp;<b>"},
    };
    for (const auto& [html, flags, text] : cases)
        EXPECT_EQ(HtmlToText(html, flags), text) << platform::ToUtf8(html);
}

} // namespace
} // namespace orvane::sharing
