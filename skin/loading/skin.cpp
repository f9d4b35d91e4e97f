/*
 * Loads a skin from a resource package, keeps the registry of tags its description may use, and
 * hands out counted pictures. Both ways of loading empty the skin first, open the package and fill
 * the registry, and only then parse the description and check its size. Opening the package makes
 * one cache slot for each entry; LoadImage decodes into the slot on demand, and ReleaseImage
 * empties it with the last reference. The skin constructed last is the one that GetSkin answers.
 */
#include "skin/loading/skin.h"

#include "foundation/settings/language.h"
#include "imaging/image_buffer.h"
#include "platform/system/device.h"
#include "platform/system/module.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"
#include "platform/window/metrics.h"
#include "skin/control/control.h"
#include "skin/loading/element_table.h"
#include "skin/loading/hash_search.h"
#include "skin/style/attributes.h"

namespace orvane::skin {

namespace {

constexpr int kLargeScreenSide = 480;
constexpr std::size_t kMaxCaptionLength = 255;
constexpr std::u16string_view kPackageExtension = u".tpk";

CSkin* global_skin = nullptr;

// Clears before the load, so that nothing of a former skin mixes with the new one, and again after
// an exception, so that no half-read tree stays behind.
template <typename Load>
bool LoadGuarded(CSkin& skin, Load load)
{
    skin.Clear();
    try {
        return load();
    } catch (const std::exception&) {
        skin.Clear();
        // Without a skin there is no message box to say it in.
        platform::ReportStartFailure("Error: Exception in LoadSkin");
        return false;
    }
}

} // namespace

SkinPicture::SkinPicture() = default;
SkinPicture::~SkinPicture() = default;

CSkin::CSkin()
{
    global_skin = this;
    SetSkinScale(1);
}

CSkin::~CSkin()
{
    Clear();
    // A skin constructed later may have taken the place over, and must stay the global one when
    // this one goes.
    if (global_skin == this)
        global_skin = nullptr;
}

bool CSkin::LoadSkin(std::u16string_view package, std::u16string_view description)
{
    return LoadGuarded(*this, [&] {
        const auto stream = OpenPackage(package) ? package_.OpenStream(description) : nullptr;
        ResetRegistry();
        return stream && foundation::LoadXml(*this, *stream) && AcceptSize();
    });
}

bool CSkin::LoadSkinText(std::string_view description, std::u16string_view package)
{
    return LoadGuarded(*this, [&] {
        // The tags must be known before the parser meets them, and the package must be open before
        // the description is read.
        ResetRegistry();
        return OpenPackage(package) && foundation::ParseXml(*this, description) && AcceptSize();
    });
}

bool CSkin::OpenPackage(std::u16string_view package)
{
    if (!package_.Open(GetSkinPackagePath(package)))
        return false;
    // The package holds pointers to these slots, so the vector gets its full size at once and must
    // not grow while the package is open.
    pictures_ = std::vector<SkinPicture>(package_.GetCount());
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        package_.SetEntryValue(i, &pictures_[i]);
    return true;
}

void CSkin::Clear()
{
    // The styles go first, as they give their pictures back.
    CXmlDocument::Clear();
    pictures_.clear();
    package_.Close();
    registry_.clear();
    color_mask_.reset();
    macros_ = nullptr;
    defaults_ = nullptr;
    sibling_indexes_.clear();
}

// RegisterElementTypes is pure virtual here, so nothing may be loaded from the constructor of
// CSkin.
void CSkin::ResetRegistry()
{
    registry_.clear();
    RegisterElement(SkinElementType::Application, "application");
    RegisterElement(SkinElementType::Macros, "macros");
    RegisterElement(SkinElementType::Defaults, "defaults");
    RegisterElementTypes();
}

void CSkin::RegisterElement(SkinElementType type, std::string_view name, const CSkinStyle* default_style)
{
    const std::uint32_t hash = foundation::HashStringNoCaseA(name);
    // Finds the place behind all entries with the same or a smaller hash: the registry stays
    // sorted by hash, and equal hashes keep their order of registration.
    const auto place = std::partition_point(registry_.begin(), registry_.end(),
                                            [&](const RegistryEntry& entry) { return entry.hash <= hash; });
    registry_.insert(place, {hash, std::make_unique<ElementRecord>(
                                       ElementRecord{type, platform::ToLower(name), default_style})});
}

CSkin::ElementRecord* CSkin::FindElement(std::string_view name)
{
    const RegistryEntry* found = FindByHash(
        registry_, foundation::HashStringNoCaseA(name),
        [&](const RegistryEntry& entry) { return entry.record->name == name; }, LoneRecord::TakenOnHash);
    return found ? found->record.get() : nullptr;
}

std::unique_ptr<CControl> CSkin::CreateControl(SkinElementType type, int caption_id)
{
    const ElementKind* kind = FindElementKind(type);
    if (!kind || !kind->make_control)
        return nullptr;
    const std::u16string caption = caption_id != 0 ? foundation::LoadResString(caption_id) : std::u16string();
    return kind->make_control(platform::Truncate(caption, kMaxCaptionLength));
}

// The loading options count only when the picture is decoded; while its bitmap exists, further
// calls just add a reference. A failure is remembered in the slot, so the entry is not tried again
// until the package is reopened.
SkinPicture* CSkin::LoadImage(std::u16string_view name, PictureLoading loading)
{
    const auto index = package_.Find(name);
    SkinPicture* picture = index ? package_.GetEntryValue(*index) : nullptr;
    if (!picture || picture->failed)
        return nullptr;

    if (!picture->image)
        picture->image = std::make_unique<imaging::CImageBuffer>();
    if (!picture->image->HasBitmap()) {
        const auto stream = package_.OpenStream(name, CResPackage::Cache{loading.cache_stream});
        imaging::ImageLoadOptions options;
        options.flags.Set(imaging::ImageLoadFlag::ScreenDepth, loading.screen_depth);
        // A slot can be decoded again after its last release, and the entry found for the former
        // bitmap must not outlive it.
        picture->key_entry.reset();
        picture->failed = !stream || picture->image->Load(*stream, name, &options) != imaging::IMG_OK;
        if (picture->failed)
            return nullptr;
    }
    ++picture->references;
    return picture;
}

void CSkin::ReleaseImage(SkinPicture* picture)
{
    // Null and surplus releases do nothing. After two loads, the first release leaves one
    // reference and the second frees the image, but the slot stays for the next load.
    if (picture && picture->references > 0 && --picture->references == 0)
        picture->image.reset();
}

CSkin* GetSkin()
{
    return global_skin;
}

std::u16string GetSkinPackagePath(std::u16string_view name)
{
    // The pictures have to match the scale of the layout, also on a screen that is wide but low.
    if (name.empty())
        name = GetVgaScale() > 1 ? u"Default.vga.tpk" : u"Default.tpk";

    std::u16string path =
        IsAbsoluteSkinPath(name) ? u"" : std::u16string(platform::kProgramFolder) + u"\\Skins\\";
    path += name;
    // Only the part from the last dot counts: "big.vga" becomes "big.vga.tpk", while "Big.TPK"
    // stays as it is.
    const std::size_t dot = name.rfind(u'.');
    if (dot == std::u16string_view::npos || !platform::StartsWithNoCase(name.substr(dot), kPackageExtension))
        path += kPackageExtension;
    return path;
}

int GetVgaScale()
{
    const Size screen = platform::GetScreenSize();
    // The shorter side decides: 640 by 480 gives 2, but 800 by 400 gives 1.
    return std::min(screen.width, screen.height) < kLargeScreenSide ? 1 : 2;
}

} // namespace orvane::skin
