#pragma once

#include "platform/graphics/image_list.h"
#include "platform/net/ftp.h"
#include "platform/net/http.h"
#include "platform/net/session.h"
#include "sharing/upload/template_settings.h"
#include "sharing/upload/template_syntax.h"
#include "sharing/upload/upload_sink.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::sharing {

/// One variable of a running template; both texts are UTF-8.
struct TemplateVar {
    std::string name;
    std::string value;
};

/// The picture-sharing providers that the template server offers.
struct TemplateProviders {
    std::vector<std::u16string> names;
    /// One icon per name, in the same order; nothing when no provider is listed.
    std::optional<platform::ImageList> icons;
};

/// Runs one upload through a template that the template server describes: a small script that sets
/// variables, fetches and cuts pages, asks the user, and sends every picture that the sink hands out, by HTTP
/// or by FTP. The language is explained in docs/upload-templates.md.
///
/// A template is downloaded code, so it reaches only web servers by HTTP_REQUEST, opens only web addresses in
/// the browser, and nests FN calls only so deep. Lives for one upload, on the UI thread; the sink is not
/// owned.
class CUploadTemplate {
public:
    static constexpr std::size_t kMaxVariables = 64;
    static constexpr std::size_t kMaxLine = 8191;
    static constexpr std::size_t kMaxTextArgument = 16383;
    static constexpr std::size_t kMaxHeaderBlock = 16383;
    static constexpr std::size_t kMaxLiteral = 32767;
    static constexpr std::size_t kMaxBodyBlock = 65535;
    static constexpr std::size_t kMaxResponse = 32767;
    static constexpr std::size_t kMaxName = 60;
    static constexpr std::size_t kBodyGrowth = 512;
    static constexpr std::size_t kMaxRequestAddress = 383;
    static constexpr std::size_t kMaxTemplateAddress = 255;
    static constexpr std::size_t kMaxServerHost = 31;
    static constexpr std::size_t kMaxListPath = 63;
    static constexpr std::size_t kMaxVerb = 15;
    static constexpr int kMaxCallDepth = 8;
    /// FN runs for the template's first block, and again for each picture: sections that call themselves
    /// from several lines would otherwise branch out beyond any wait.
    static constexpr int kMaxFunctionRuns = 1000;
    static constexpr std::size_t kTransferPiece = 32768;

    CUploadTemplate(CUploadSink& sink, std::u16string values_key, UploadTemplateSettings settings);
    ~CUploadTemplate();
    CUploadTemplate(const CUploadTemplate&) = delete;
    CUploadTemplate& operator=(const CUploadTemplate&) = delete;

    /// Reads the provider list of the template server; a provider whose icon is no PNG picture is left out.
    /// When none is listed, the user has been told why (missing settings, the server's error), through the
    /// sink, and the text stays in `CUploadSink::GetError`.
    TemplateProviders FetchProviders();

    /// Fetches the provider's template, unless one is held, and runs it. True when the run succeeded and set
    /// "Success". A run that fails has shown the user why through the sink's MessageBox, unless the user
    /// stopped it (a cancelled transfer or resizing, No to MSG_LOOP); the caller need not report it again.
    bool RunTemplate(std::u16string_view provider);

    /// Makes the template one that was fetched already.
    void SetTemplateText(std::string text) { text_ = std::move(text); }

    /// Runs the lines from `position` up to the next blank line; false at the first line that fails.
    bool RunLines(std::size_t position);

    /// The value of an expression: calls separated by "|", and maybe a literal at the end.
    std::optional<std::string> Evaluate(std::string_view expression);

    /// A line that starts with "$".
    bool RunCommand(std::string_view line);

    /// Fills in the secret, the variables and the MD5 digests. Nothing when the text would outgrow `limit`.
    std::optional<std::string> ExpandText(std::string_view text, std::size_t limit = kMaxLiteral) const;

    const std::string* GetVar(std::string_view name) const;
    /// False when the name is too long or the table is full.
    bool SetVar(std::string_view name, std::string value);

    /// Ends the connection and the session.
    void Close();

private:
    struct Call;
    class Connection;
    using Function = std::optional<std::string> (CUploadTemplate::*)(std::string_view arguments,
                                                                     std::size_t& end);
    using Command = bool (CUploadTemplate::*)(std::string_view arguments);

    bool RunLine(std::string_view line);
    bool Assign(std::string_view line, std::size_t equals);
    std::optional<std::string> EvaluateCall(std::string_view text, std::size_t& end, bool& is_call);
    std::optional<std::string> EvaluateTextArg(const TemplateArg& arg);
    std::string ExpandMd5(std::string text) const;

    std::optional<std::string> FindString(std::string_view arguments, std::size_t& end);
    std::optional<std::string> GetToken(std::string_view arguments, std::size_t& end);
    std::optional<std::string> GenBoundary(std::string_view arguments, std::size_t& end);
    std::optional<std::string> GetRegVal(std::string_view arguments, std::size_t& end);
    std::optional<std::string> RunFunction(std::string_view arguments, std::size_t& end);
    std::optional<std::string> HttpRequest(std::string_view arguments, std::size_t& end);

    bool Execute(std::string_view arguments);
    bool MsgLoop(std::string_view arguments);
    bool Msg(std::string_view arguments);
    bool SetRegVal(std::string_view arguments);
    bool SendRequest(std::string_view arguments);
    bool FtpSetDir(std::string_view arguments);
    bool FtpCreateDir(std::string_view arguments);
    bool FtpSendFiles(std::string_view arguments);

    // Transfers.
    platform::InternetSession& OpenSession();
    std::optional<std::string> Download(const platform::UrlComponents& address, ErrorCode& error);
    std::optional<platform::UrlComponents> GetTemplateFolder() const;
    void AddProviders(const platform::UrlComponents& folder, std::string_view list,
                      TemplateProviders& providers);
    bool FetchTemplate(std::u16string_view provider);
    std::optional<platform::InternetServer> GetUploadServer() const;
    Connection* Connect(platform::InternetScheme scheme);
    platform::FtpConnection* ConnectFtp();
    using FtpFolderCall = ErrorCode (platform::FtpConnection::*)(std::u16string_view folder);
    bool RunFtpFolderCommand(std::string_view arguments, FtpFolderCall call);
    /// The sink's next picture; none, and the upload stopped, for one whose size is not known.
    UploadFile NextPicture();
    bool SendFiles(std::string_view header, std::string_view body);
    ErrorCode SendHttpRequest(std::string_view header, std::string_view head, UploadFile& file,
                              std::string_view tail, std::string& response);
    static ErrorCode AddHeaderLines(platform::HttpRequest& request, std::string_view header);
    bool RunResponseBlocks();
    void Fail(int string_id);
    /// Shows the sink's error, unless the user stopped the upload.
    void TellUser();

    std::string text_;
    CUploadSink& sink_;
    std::vector<TemplateVar> vars_;
    std::u16string values_key_;
    UploadTemplateSettings settings_;
    std::optional<platform::InternetSession> session_;
    std::unique_ptr<Connection> connection_;
    int call_depth_ = 0;
    int function_runs_left_ = kMaxFunctionRuns;
    bool user_stopped_ = false;
};

} // namespace orvane::sharing
