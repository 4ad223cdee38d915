// Plans the jobs for art/, figures/ and files/.

#include "Job.h"
#include "Json.h"
#include "Sheet.h"
#include "SvgSource.h"

#include <algorithm>
#include <fmt/format.h>

namespace bake {
namespace {

// Where each picture name was first met.
using Names = std::map<std::string, std::string>;

// emplace() leaves an existing entry alone, so `first` points to the earlier place when the name
// is taken.
bool claimName(const Picture& picture, Names& names)
{
    const auto [first, isNew] = names.emplace(picture.name, fmt::format("{}:{}", picture.file.string(), picture.line));
    return isNew || fail(picture.file, picture.line, fmt::format("{} is also at {}", picture.name, first->second));
}

// Nothing if the folder is not asked for, has a fault, or has no pictures.
std::optional<Sheet> readSheet(const Plan& plan, const Path& folder, const SvgSource::List& shared, Names& names)
{
    const auto files = filesIn(folder, ".svg");
    // A sheet is baked whole, so one wanted file brings in its entire folder.
    if (std::none_of(files.begin(), files.end(), [&](const auto& file) { return plan.wants(file); }))
        return std::nullopt;

    const auto name = folder.filename().string();
    Sheet sheet{folder, name + ".png", {name + ".plist"}};
    std::optional<double> resolution;
    bool sound = true;
    for (const auto& file : files) {
        const auto source = SvgSource::load(file, shared);
        if (!source) {
            // Goes on after a fault, so that one run reports the faults of all the files.
            sound = false;
            continue;
        }
        // The first file that states a resolution decides, and files that state none fit any. With
        // none, 2, none and 3 the sheet takes 2 and the last file is a fault.
        if (!resolution)
            resolution = source->resolution();
        else if (source->resolution() && source->resolution() != resolution)
            sound = fail(file, 0, "data-resolution differs from that of another file in the folder");
        for (auto& picture : source->pictures(shared)) {
            // `&=` does not short-circuit, so each name is claimed even after a fault and later
            // clashes are still found.
            sound &= claimName(picture, names);
            sheet.pictures.push_back(std::move(picture));
        }
    }
    sheet.resolution = resolution.value_or(1);
    return sound && !sheet.pictures.empty() ? std::optional(std::move(sheet)) : std::nullopt;
}

void planSheet(Plan& plan, Sheet description)
{
    // Both jobs hold the same read-only sheet, which spares a copy of the pictures for each and
    // keeps them alive until the jobs run.
    const auto sheet = std::make_shared<const Sheet>(std::move(description));
    auto inputs = fmt::format("{} {} {}", sheet->textureName, fmt::join(sheet->listNames, " "), sheet->resolution);
    for (const auto& picture : sheet->pictures)
        inputs += picture.svg;
    // The folder name in front gives each scale a result of its own.
    for (const auto scale : scales)
        plan.jobs.push_back({sheet->source, scale.folder + inputs, [=](const Path& output) {
                                 return sheet->bake(scale.pixelsPerPoint, output / scale.folder);
                             }});
}

// One job makes both scales, stopping at the first that fails. The picture's name is the file
// name, so its ending picks JPEG or PNG.
void planLoosePicture(Plan& plan, const Picture& picture)
{
    plan.jobs.push_back({picture.file, picture.svg, [=](const Path& output) {
                             return std::all_of(scales.begin(), scales.end(), [&](Scale scale) {
                                 const auto image = picture.render(scale.pixelsPerPoint);
                                 return image && image->save(output / scale.folder / picture.name);
                             });
                         }});
}

// The job writes the bytes read here, so the result matches its key even if the file changes
// meanwhile. If the file cannot be read, readFile() has already reported it and no job is added.
void planCopy(Plan& plan, const Path& file, const Path& name)
{
    if (const auto bytes = readFile(file))
        plan.jobs.push_back({file, *bytes, [=](const Path& output) { return writeFile(output / name, *bytes); }});
}

} // namespace

void planArt(Plan& plan)
{
    const auto shared = SvgSource::loadShared(plan.content / "art/shared");
    // Frame names must be unique across all the sheets of art, while loose pictures have names of
    // their own and may repeat a frame's.
    Names frameNames;
    Names looseNames;
    for (const auto& folder : foldersIn(plan.content / "art")) {
        if (folder.filename() == "shared")
            continue;
        const bool loose = folder.filename() == "loose";
        auto sheet = readSheet(plan, folder, shared, loose ? looseNames : frameNames);
        if (sheet && loose)
            for (const auto& picture : sheet->pictures)
                planLoosePicture(plan, picture);
        else if (sheet)
            planSheet(plan, std::move(*sheet));
    }
}

void planFigures(Plan& plan)
{
    const auto shared = SvgSource::loadShared(plan.content / "art/shared");
    for (const auto& folder : foldersIn(plan.content / "figures")) {
        // Begun anew for each folder, so two figures may both have a picture of the same name.
        Names names;
        if (auto sheet = readSheet(plan, folder, shared, names)) {
            // A figure may be named like a sheet of art, and the skeletons of one folder share a texture.
            sheet->textureName = "figure-" + sheet->textureName;
            // The plist is kept only if the folder has a ".sam" file, and each skeleton adds an
            // atlas. A folder "hero" with just hero.json gives figure-hero.png and hero.atlas.
            if (filesIn(folder, ".sam").empty())
                sheet->listNames.clear();
            for (const auto& skeleton : filesIn(folder, ".json"))
                sheet->listNames.push_back(skeleton.stem().string() + ".atlas");
            planSheet(plan, std::move(*sheet));
        }
        // Outside the test above, so the data is copied even when the folder yields no sheet.
        for (const auto* ending : {".json", ".sam"})
            for (const auto& file : filesIn(folder, ending))
                if (plan.wants(file) && readJson(file))
                    planCopy(plan, file, file.filename());
    }
}

void planFiles(Plan& plan)
{
    const auto folder = plan.content / "files";
    for (const auto& file : filesBelow(folder)) {
        if (!plan.wants(file))
            continue;
        if (file.extension() == ".plist") {
            const auto text = readFile(file).value_or("");
            // Parsed only as a check. The parser gives a byte offset, which lineAt() turns into a
            // line for the report.
            if (const auto result = pugi::xml_document().load_buffer(text.data(), text.size()); !result) {
                fail(file, lineAt(text, result.offset), result.description());
                continue;
            }
        }
        // Folders below files/ are kept, so files/a/b.txt becomes a/b.txt.
        planCopy(plan, file, file.lexically_relative(folder));
    }
}

} // namespace bake
