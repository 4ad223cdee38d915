/*
 * Parses a name into a fontconfig pattern, lists the installed fonts that fit it and gives back
 * the file of the first, or nothing.
 */
#include "SystemFonts.h"

#include <fontconfig/fontconfig.h>
#include <memory>

namespace bake {

std::optional<Path> findFont(const std::string& name)
{
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!pattern || name.empty())
        return std::nullopt;

    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(FcObjectSetBuild(FC_FILE, nullptr),
                                                                             FcObjectSetDestroy);
    // A listing holds only fonts that have what the pattern asks for, where FcFontMatch would
    // settle for the nearest.
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    // The set owns this string, so the result is built before `found` frees it.
    return reinterpret_cast<const char*>(file);
}

} // namespace bake
