#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pieces of the upload-template language that need no interpreter: lines, arguments, blocks, and the
// texts that a picture puts into a request.

namespace orvane::sharing {

/// One line as the interpreter reads it: without its leading blanks, and without a trailing CR and blanks.
struct TemplateLine {
    std::string_view text;
    std::size_t next = 0; ///< Where the line after it starts.
};

/// Nothing at the end of the text.
std::optional<TemplateLine> ReadTemplateLine(std::string_view text, std::size_t position);

/// Lines ended by LF or CR LF, without the empty ones: the provider list, a header block.
std::vector<std::string_view> SplitLines(std::string_view text);

/// One argument of a call or command.
struct TemplateArg {
    std::string text; ///< A quoted text without its quotes, a nested call with its "$" and ")".
    bool nested = false;
    std::size_t next = 0; ///< Just after the delimiter.
};

/// Reads the argument at `position` up to `delimiter` ("," or the closing ")"). Blanks before an argument
/// are skipped. Nothing when the delimiter is missing.
std::optional<TemplateArg> ParseTemplateArg(std::string_view text, std::size_t position, char delimiter);

/// The text between "<tag>" and "</tag>", wherever they stand; a line break right after the opening tag is
/// not part of it. Nothing when a tag is missing.
std::optional<std::string_view> CutTemplateBlock(std::string_view text, std::string_view tag);

/// "image/" and the extension in lower case, or "image/jpeg" for "jpg" and for none.
std::string GetPictureMimeType(std::u16string_view file_name);

/// The name after the last slash or backslash, in UTF-8, made safe to stand between double quotes in a
/// header line: a quote, CR and LF are written as "%22", "%0D" and "%0A", as browsers send them.
std::string MakeFormFileName(std::u16string_view path);

/// The name after the last slash or backslash.
std::u16string_view GetBaseName(std::u16string_view path);

/// A request body around one picture's bytes.
struct PictureBodyParts {
    std::string head;
    std::string tail;
};

/// Fills in the picture's FILENAME and FILETYPE, and cuts the body where its last FILEDATA stands (without
/// one, the file follows the whole body). Nothing when the body would outgrow `limit`.
std::optional<PictureBodyParts> FillPictureBody(std::string_view body, std::u16string_view file_name,
                                                std::size_t limit);

/// Replaces each occurrence of `placeholder`, searching on after each inserted value. Nothing when the result
/// would be longer than `limit`.
std::optional<std::string> ReplaceEach(std::string_view text, std::string_view placeholder,
                                       std::string_view value, std::size_t limit);

} // namespace orvane::sharing
