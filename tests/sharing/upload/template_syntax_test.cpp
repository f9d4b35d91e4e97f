/*
 * Checks the text functions that upload templates are read and filled with, by comparing their
 * results on short literals. The readers take a text and a start offset and return the offset to
 * go on from, so calls can be chained. An empty optional stands for nothing found or for a result
 * over its size limit. The tests share no state.
 */
#include "sharing/upload/template_syntax.h"

#include <gtest/gtest.h>

namespace orvane::sharing {
namespace {

TEST(ParseTemplateArg, ReadsPlainQuotedAndNestedArguments)
{
    struct Case {
        std::string_view text;
        char delimiter;
        std::optional<std::string> argument;
        bool nested;
        // Offset just past the delimiter. In the quoted row the comma stands at 16, so this is 17,
        // and the word between the closing quote and the comma is skipped. Rows without an
        // argument do not compare it.
        std::size_t next;
    };
    const Case cases[] = {
        {"abc,def)", ',', "abc", false, 4},
        {"abc)", ')', "abc", false, 4},
        {"  abc)", ')', "abc", false, 6},
        {"\"a,b\"\"c)\"skipped,", ',', "a,b\"c)", false, 17},
        {"$GET_REGVAL(x),y)", ',', "$GET_REGVAL(x)", true, 15},
        {"$GET_REGVAL(x) ,y)", ',', std::nullopt, false, 0}, // the delimiter must follow the ")"
        {"abc", ')', std::nullopt, false, 0},
        {"\"unclosed)", ')', std::nullopt, false, 0},
        {"", ')', std::nullopt, false, 0},
    };
    for (const auto& [text, delimiter, argument, nested, next] : cases) {
        const auto parsed = ParseTemplateArg(text, 0, delimiter);
        ASSERT_EQ(parsed.has_value(), argument.has_value()) << text;
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->text, *argument) << text;
        EXPECT_EQ(parsed->nested, nested) << text;
        EXPECT_EQ(parsed->next, next) << text;
    }
}

TEST(ReadTemplateLine, CutsBlanksAndCarriageReturns)
{
    const std::string_view text = "\t  a = b \t\r\n\r\nlast";
    const auto first = ReadTemplateLine(text, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "a = b");
    // The empty line between the two breaks comes back as an empty text, not as the end. Reading
    // from the end of the text gives nothing.
    const auto blank = ReadTemplateLine(text, first->next);
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->text, "");
    const auto last = ReadTemplateLine(text, blank->next);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->text, "last");
    EXPECT_FALSE(ReadTemplateLine(text, last->next));
}

TEST(CutTemplateBlock, KeepsTheLastLineBreakButNotTheFirst)
{
    EXPECT_EQ(CutTemplateBlock("x <B>\r\none\r\ntwo\r\n</B>", "B"), "one\r\ntwo\r\n");
    EXPECT_EQ(CutTemplateBlock("<B>one</B>", "B"), "one");
    EXPECT_FALSE(CutTemplateBlock("<B>one", "B"));
    EXPECT_FALSE(CutTemplateBlock("one</B>", "B"));
}

TEST(GetPictureMimeType, NamesTheTypeByTheExtension)
{
    // The extension keeps letters, digits and hyphens, so the line break, colon and space of the
    // GIF row drop out, and it is cut to 24 characters. A dot in a folder name does not count, and
    // without an extension the type is JPEG.
    const std::pair<std::u16string_view, std::string_view> cases[] = {
        {u"x.JPG", "image/jpeg"},
        {u"x.png", "image/png"},
        {u"x", "image/jpeg"},
        {u"dir.d\\x", "image/jpeg"},
        {u"x.", "image/jpeg"},
        {u"x.gif\r\nX-Evil: 1", "image/gifX-Evil1"},
        {u"x.abcdefghijklmnopqrstuvwxyz", "image/abcdefghijklmnopqrstuvwx"},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(GetPictureMimeType(name), type);
}

TEST(MakeFormFileName, StaysInsideItsQuotesAndItsLine)
{
    const std::pair<std::u16string_view, std::string_view> cases[] = {
        {u"\\My Documents\\a b.jpg", "a b.jpg"},
        {u"/home/me/été.jpg", "\xc3\xa9t\xc3\xa9.jpg"},
        {u"a\"; name=\"x.jpg", "a%22; name=%22x.jpg"},
        {u"a\r\nContent-Type: text\r\n\r\n.jpg", "a%0D%0AContent-Type: text%0D%0A%0D%0A.jpg"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(MakeFormFileName(path), name);
}

TEST(FillPictureBody, PutsTheFileWhereTheLastFileDataStands)
{
    struct Case {
        std::string_view body;
        std::size_t limit;
        std::optional<std::string> head;
        std::string tail;
    };
    // The head ends where the last %FILEDATA% stood, and an earlier one vanishes. In the last row
    // two names of 5 characters make 10, which is over the limit of 9.
    const Case cases[] = {
        {"n=%FILENAME% t=%FILETYPE%\r\n%FILEDATA%\r\n--end", 100, "n=x.png t=image/png\r\n", "\r\n--end"},
        {"a%FILEDATA%b%FILEDATA%c", 100, "ab", "c"},
        {"no place", 100, "no place", ""},
        {"%FILENAME%%FILENAME%", 9, std::nullopt, ""},
    };
    for (const auto& [body, limit, head, tail] : cases) {
        const auto parts = FillPictureBody(body, u"\\dir\\x.png", limit);
        ASSERT_EQ(parts.has_value(), head.has_value()) << body;
        if (!parts)
            continue;
        EXPECT_EQ(parts->head, *head) << body;
        EXPECT_EQ(parts->tail, tail) << body;
    }
}

TEST(ReplaceEach, SearchesOnAfterTheValueAndKeepsToTheLimit)
{
    EXPECT_EQ(ReplaceEach("%A%-%A%", "%A%", "<%A%>", 100), "<%A%>-<%A%>");
    EXPECT_EQ(ReplaceEach("none", "%A%", "x", 100), "none");
    // Two values of 5 characters make 10, so a limit of 10 is still met and one of 9 is not.
    EXPECT_EQ(ReplaceEach("%A%%A%", "%A%", "12345", 10), "1234512345");
    EXPECT_FALSE(ReplaceEach("%A%%A%", "%A%", "12345", 9));
}

} // namespace
} // namespace orvane::sharing
