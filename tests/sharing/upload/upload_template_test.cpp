/*
 * Runs upload templates from literal text against a simulated device and a sink that records
 * messages. A template is a list of lines that assign variables or call "$" functions; text is
 * expanded first from the variables, and a call that fails can hand over to an alternative after
 * "|". A run succeeds when its first block sets Success, and otherwise the sink receives an error
 * and the user sees it once. Variables live in the template object, while values stored in the
 * registry outlast it.
 */
#include "foundation/settings/language.h"
#include "foundation/settings/reg_key.h"
#include "platform/window/queue.h"
#include "sharing/upload/upload_strings.h"
#include "sharing/upload/upload_template.h"
#include "tests/sharing/upload/test_sink.h"
#include "tests/support/platform/test_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace orvane::sharing {
namespace {

constexpr std::u16string_view kSecret = u"0123456789abcdef";

// Members are built in the order of their declaration, so sink_ exists before template_ receives
// it and is destroyed after it.
class UploadTemplateTest : public testing::Test {
protected:
    test::TestDevice device_;
    test::TestUploadSink sink_;
    CUploadTemplate template_{
        sink_, std::u16string(kTemplateValuesKey), {u"http://127.0.0.1:1/t", std::u16string(kSecret)}};

    bool Run(std::string text)
    {
        template_.SetTemplateText(std::move(text));
        return template_.RunTemplate(u"Any");
    }
    std::string Var(std::string_view name) const
    {
        // A variable that was not set gives a null pointer; the marker tells it apart from one
        // that is set to an empty text.
        const auto* value = template_.GetVar(name);
        return value ? *value : "<unset>";
    }
};

TEST_F(UploadTemplateTest, ExpandsEachPlaceholderOnce)
{
    ASSERT_TRUE(template_.SetVar("A", "x%A%y"));
    ASSERT_TRUE(template_.SetVar("B", "%A%"));
    // Variables are replaced before digests are made. "%MD5:%A%%" first becomes "%MD5:x%A%y%", the
    // digest then covers "x" alone, up to the next "%", and "A%y%" is left behind it as plain
    // text.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"%A%", "x%A%y"},
        {"<%B%>", "<%A%>"}, // A comes before B in the table, so B's value is not looked at again
        {"%FLICKR_SECRET%", "0123456789abcdef"},
        {"%MD5:ab%c", "187ef4436122d1cc2f40dc2b92f0eba0c"},
        {"%MD5:%A%%", "9dd4e461268c8034f5c8564e155c67a6A%y%"}, // the digest ends at the first "%"
        {"%MD5:unclosed", "%MD5:unclosed"},
        {"%C% stays", "%C% stays"},
    };
    for (const auto& [text, expanded] : cases)
        EXPECT_EQ(template_.ExpandText(text), expanded) << text;
    // The value of A has 5 characters, so two of them make 10, one over the limit.
    EXPECT_FALSE(template_.ExpandText("%A%%A%", 9));
}

TEST_F(UploadTemplateTest, TakesTheFirstAlternativeThatHasAValue)
{
    ASSERT_TRUE(template_.SetVar("Page", "<a>one</a><b>two</b>"));
    ASSERT_TRUE(template_.SetVar("Name", "Bob"));
    // Alternatives are tried from the left. The first one that is not a known function call is a
    // literal and takes the rest of the line, further bars included. An unknown function is such a
    // literal too and loses its "$", while a known one that fails with no bar behind it gives
    // nothing.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"$GET_TOKEN(%Page%,<b>,</b>)", "two"},
        {"$FIND_STRING(%Page%,<b>)", "<b>two</b>"},
        {"$FIND_STRING(%Page%,<c>)|$GET_TOKEN(%Page%,<a>,</a>)|late", "one"},
        {"$FIND_STRING(%Page%,<c>)|fallback %Name% | with bars", "fallback Bob | with bars"},
        {"$FIND_STRING(%Page%,<c>) no bar", std::nullopt},
        {"$GET_TOKEN(\"say \"\"hi\"\" now\",\"\"\"\",\"\"\"\")", "hi"},
        {"$GET_TOKEN($FIND_STRING(%Page%,<b>),<b>,</b>)", "two"},
        {"$FIND_STRING(%Page%", std::nullopt},
        {"$NOT_A_FUNCTION(%Name%)", "NOT_A_FUNCTION(Bob)"},
        {"plain %Name%", "plain Bob"},
    };
    for (const auto& [expression, value] : cases)
        EXPECT_EQ(template_.Evaluate(expression), value) << expression;
}

TEST_F(UploadTemplateTest, FallsBackToTheLiteralWhenANestedRequestFails)
{
    ASSERT_TRUE(template_.SetVar("N", "x"));
    // The inner request fails, and the outer call with it, so the literal is used. The error is
    // noted without aborting, because the template can still go on.
    EXPECT_EQ(template_.Evaluate("$FIND_STRING($HTTP_REQUEST(http://127.0.0.1:1/page),abc)|got %N%"),
              "got x");
    EXPECT_FALSE(sink_.GetError().empty());
    EXPECT_FALSE(sink_.IsAborted());
}

TEST_F(UploadTemplateTest, ReachesOnlyWebPages)
{
    for (const auto* address : {"$HTTP_REQUEST(ftp://127.0.0.1/x)", "$HTTP_REQUEST(file:///etc/passwd)"})
        EXPECT_FALSE(template_.Evaluate(address)) << address;
    EXPECT_FALSE(sink_.IsAborted());

    device_.RecordProgram(platform::DesktopProgram::Browser);
    // A command for an address that is not a web page counts as done but starts no browser. The
    // scheme is compared without regard to case, as the next address shows.
    EXPECT_TRUE(template_.RunCommand("$EXECUTE(file:///etc/passwd)"));
    EXPECT_FALSE(device_.TakeProgramRun(platform::DesktopProgram::Browser));
    ASSERT_TRUE(template_.SetVar("Token", "t1"));
    EXPECT_TRUE(template_.RunCommand("$EXECUTE(HTTP://example.com/auth?frob=%Token%)"));
    const auto run = device_.TakeProgramRun(platform::DesktopProgram::Browser);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->back(), "HTTP://example.com/auth?frob=t1");
}

TEST_F(UploadTemplateTest, RunsTheFirstBlockAndSucceedsOnlyWithSuccess)
{
    // The heading is passed over and the empty line ends the block, so Never stays unset although
    // the text goes on.
    EXPECT_TRUE(Run("[Start]\n  A=1\t\r\n$MSG(Hello %A%)\nSuccess=%A%\n\nNever=2\n"));
    EXPECT_EQ(Var("Success"), "1");
    EXPECT_EQ(Var("Never"), "<unset>");
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0], u"Hello %A%"); // MSG shows its text as it stands
    EXPECT_EQ(sink_.message_flags[0], skin::MB_OK | skin::MB_ICONEXCLAMATION);
}

TEST_F(UploadTemplateTest, TellsTheUserWhenARunFails)
{
    struct Case {
        std::string text;
        int string_id;
    };
    // A line that fails ends the run, so Success=1 behind it is not reached. Of the requests, a
    // missing body block or Object counts as no request, and a missing Port as no server.
    const Case cases[] = {
        {"\nSuccess=1\n", IDS_UPLOAD_FAILED}, // a blank first line runs nothing
        {"A=1\n", IDS_UPLOAD_FAILED},
        {"A=$FIND_STRING(abc,x)\nSuccess=1\n", IDS_UPLOAD_FAILED},
        {"$UNKNOWN(1)\nSuccess=1\n", IDS_UPLOAD_FAILED},
        {"$FTP_SENDFILES(all)\nSuccess=1\n", IDS_UPLOAD_NO_SERVER},
        {"$FTP_SETDIR(x)\nSuccess=1\n", IDS_UPLOAD_NO_SERVER},
        {"$FTP_CREATEDIR(x)\nSuccess=1\n", IDS_UPLOAD_NO_SERVER},
        {"Server=h\nPort=80\nObject=/\n$SEND_REQUEST(H,B,)\nSuccess=1\n\n<H>x</H>\n", IDS_UPLOAD_NO_REQUEST},
        {"Server=h\nObject=/\n$SEND_REQUEST(H,B,)\nSuccess=1\n\n<H>x</H><B>y</B>\n", IDS_UPLOAD_NO_SERVER},
        {"Server=h\nPort=80\n$SEND_REQUEST(H,B,)\nSuccess=1\n\n<H>x</H><B>y</B>\n", IDS_UPLOAD_NO_REQUEST},
    };
    // Each row needs its own sink and template, since an aborting error is not replaced by a later
    // one and variables stay set.
    for (const auto& [text, string_id] : cases) {
        test::TestUploadSink sink;
        CUploadTemplate upload(sink, std::u16string(kTemplateValuesKey), {u"http://127.0.0.1:1/t", u"s"});
        upload.SetTemplateText(text);
        EXPECT_FALSE(upload.RunTemplate(u"Any")) << text;
        EXPECT_TRUE(sink.IsAborted()) << text;
        EXPECT_EQ(sink.GetError(), foundation::LoadResString(string_id)) << text;
        ASSERT_EQ(sink.messages.size(), 1u) << text;
        EXPECT_EQ(sink.messages[0], sink.GetError());
        EXPECT_EQ(sink.message_flags[0], skin::MB_OK | skin::MB_ICONHAND);
    }
}

TEST_F(UploadTemplateTest, HoldsSixtyFourVariables)
{
    // V0 to V63 fill the table, so V64 is the 65th name and its line fails.
    std::string text;
    for (int i = 0; i < 64; ++i)
        text += "V" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    template_.SetTemplateText(text + "V64=64\n");
    EXPECT_FALSE(template_.RunLines(0));
    EXPECT_EQ(Var("V63"), "63");
    EXPECT_EQ(Var("V64"), "<unset>");
    EXPECT_TRUE(template_.SetVar("V0", "again")); // replacing needs no new slot
    EXPECT_FALSE(template_.SetVar(std::string(61, 'n'), "too long a name"));
    EXPECT_FALSE(template_.SetVar("", "no name"));
}

TEST_F(UploadTemplateTest, RunsSectionsAndStopsEndlessOnes)
{
    // $FN runs the section and returns the variable that bears the section's name: Half is 21, so
    // Twice is 2121. Loop calls itself until it is refused, and the failure passes up through its
    // runs to the literal in B.
    template_.SetTemplateText("A=$FN(Twice)\nB=$FN(Loop)|stopped\nC=$FN(Missing)|none\n\n"
                              "[Twice]\nHalf=21\nTwice=%Half%%Half%\n\n"
                              "[Loop]\nLoop=$FN(Loop)\n");
    EXPECT_TRUE(template_.RunLines(0));
    EXPECT_EQ(Var("A"), "2121");
    EXPECT_EQ(Var("B"), "stopped");
    EXPECT_EQ(Var("C"), "none");
}

TEST_F(UploadTemplateTest, StopsSectionsThatBranchOut)
{
    // Each run of Fork calls itself four times: 4^8 runs without a bound on their number.
    std::string text = "A=$FN(Fork)|stopped\n\n[Fork]\n";
    for (int i = 0; i < 4; ++i)
        text += "X" + std::to_string(i) + "=$FN(Fork)|leaf\n";
    // A refused call takes "leaf", so its line still succeeds and the runs go on to Fork=done.
    template_.SetTemplateText(text + "Fork=done\n");
    EXPECT_TRUE(template_.RunLines(0));
    EXPECT_EQ(Var("A"), "done");
    EXPECT_EQ(Var("X3"), "leaf"); // the budget ran out, and the rest took the literal
}

TEST_F(UploadTemplateTest, KeepsValuesInTheRegistryBetweenUploads)
{
    ASSERT_TRUE(template_.SetVar("User", "me & you"));
    EXPECT_TRUE(template_.RunCommand("$SET_REGVAL(Login,%User%)"));

    // A second template starts without the variables of the first, so what it finds can only come
    // from the registry key that both use.
    test::TestUploadSink sink;
    CUploadTemplate next(sink, std::u16string(kTemplateValuesKey), {});
    EXPECT_EQ(next.Evaluate("$GET_REGVAL(Login)"), "me & you");
    EXPECT_EQ(next.Evaluate("$GET_REGVAL(Nothing)|default"), "default");
}

TEST_F(UploadTemplateTest, AsksAfterTheNextMessageAndStopsQuietlyOnNo)
{
    // MSG_LOOP first handles what is pending, then waits for something new, as when the user comes back.
    std::jthread comes_back([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        platform::PostMessage({}, platform::WM_USER);
    });
    sink_.answer = platform::IDNO;
    EXPECT_FALSE(Run("$MSG_LOOP(Did you allow Orvane?)\nSuccess=1\n"));
    ASSERT_EQ(sink_.messages.size(), 1u); // the question, and no report after it
    EXPECT_EQ(sink_.messages[0], u"Did you allow Orvane?");
    EXPECT_EQ(sink_.message_flags[0], skin::MB_YESNO | skin::MB_ICONQUESTION);

    // Assigning to the thread joins the earlier one first, so its message has been posted before
    // the new delay starts.
    comes_back = std::jthread([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        platform::PostMessage({}, platform::WM_USER);
    });
    sink_.answer = platform::IDYES;
    sink_.messages.clear();
    EXPECT_TRUE(Run("$MSG_LOOP(Did you allow Orvane?)\nSuccess=1\n"));
}

} // namespace
} // namespace orvane::sharing
