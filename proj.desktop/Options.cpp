/*
 * Works out the default folders from the running program's place and the user's environment, and
 * checks a window size given as text.
 */
#include "Options.h"

#include <cstdlib>

namespace aror {

namespace fs = std::filesystem;

namespace {

constexpr const char* FolderName = "vavedazaz-aror";

// A build has "assets" and "documents" beside its "bin"; an installation has them under "share".
fs::path resourceFolder()
{
    std::error_code error;
    // The link names the program itself, so the current directory doesn't matter:
    // /opt/game/bin/play gives /opt/game.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path installed = prefix / "share" / FolderName;
    return fs::exists(installed / "assets", error) ? installed : prefix;
}

fs::path userDataFolder()
{
    // A relative path is ignored, as the XDG rules ask, and the home folder is used instead.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder == '/')
        return folder;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

} // namespace

Options::Options()
    : data(userDataFolder() / FolderName), documents(resourceFolder() / "documents"),
      assets(resourceFolder() / "assets")
{
}

std::optional<Size> parseWindowSize(std::string_view text)
{
    const auto sides = split(text, 'x');
    if (sides.size() != 2 || text.find_first_not_of("0123456789x") != text.npos)
        return std::nullopt;
    const Size size{toInt(sides[0]), toInt(sides[1])};
    // At a height of 720 the width may run from 900 to 1620. The height needs no upper limit of
    // its own, as the width's limit and the ratio bound it.
    const bool fits = size.width >= 320 && size.height >= 200 && size.width <= 8192 &&
                      size.width >= size.height * 1.25f && size.width <= size.height * 2.25f;
    return fits ? std::optional(size) : std::nullopt;
}

} // namespace aror
