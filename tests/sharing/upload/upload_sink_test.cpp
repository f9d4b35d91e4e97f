/*
 * Checks which text an upload sink keeps as its error: the first note stands until an error that
 * aborts the upload replaces it, and after that nothing does.
 */
#include "tests/sharing/upload/test_sink.h"

#include <gtest/gtest.h>

namespace orvane::sharing {
namespace {

TEST(UploadSink, KeepsTheFirstErrorThatStoppedTheUpload)
{
    test::TestUploadSink sink;
    sink.SetError(u"page not found", false);
    sink.SetError(u"later note", false);
    EXPECT_EQ(sink.GetError(), u"page not found");
    EXPECT_FALSE(sink.IsAborted());

    sink.SetError(u"refused", true);
    sink.SetError(u"after that", true);
    sink.SetError(u"and a note", false);
    EXPECT_EQ(sink.GetError(), u"refused");
    EXPECT_TRUE(sink.IsAborted());
}

TEST(UploadSink, PrefersTheServersWordsToTheErrorNumber)
{
    // The second row holds a reply code without words, so the text for the error number is used
    // instead.
    const std::pair<std::string_view, std::u16string> cases[] = {
        {"550 Not allowed here.", u"550 Not allowed here."},
        {"550 ", u"The server could not be reached."},
    };
    for (const auto& [response, text] : cases) {
        test::TestUploadSink sink;
        sink.SetErrorFromLastError(ErrorCode::InternetCannotConnect, response, true);
        EXPECT_EQ(sink.GetError(), text);
    }
    test::TestUploadSink sink;
    // A text of 300 units is cut to the limit.
    sink.SetError(std::u16string(300, u'x'), true);
    EXPECT_EQ(sink.GetError().size(), CUploadSink::kMaxErrorLength);
}

} // namespace
} // namespace orvane::sharing
