/*
 * Visits the halls on each screen shape, or only those picked by the options, and exits with 0 if
 * every visit made was sound. Each visit has its own process and writes into a folder named after
 * the shape, such as gallery/16x9.
 */
#include "CommandLine.h"
#include "Gallery.h"

namespace {

using namespace aror;

const std::map<std::string, Size> Shapes{{"16x9", {1280, 720}}, {"4x3", {1200, 900}}};

// The game can be launched only once in a process, so each visit gets its own.
bool visitApart(const Hall& hall, Size size, const std::filesystem::path& folder)
{
    // The error is dropped because a missing folder shows up later, when the pictures can't be
    // written.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    Session session;
    session.setup.size = size;
    return session.inEarlierProcess([&] { return visit(session, hall, folder); });
}

} // namespace

int main(int count, char** arguments)
{
    // Halls register while globals are initialised, so the names are there for checking --hall.
    std::vector<std::string> hallNames;
    for (const Hall* hall : Hall::all())
        hallNames.push_back(hall->name);

    std::filesystem::path out = "gallery";
    std::string onlyHall;
    std::string onlyShape;
    CLI::App parser("Opens every popup, checks it and takes its picture.", "gallery");
    parser.add_option("--out", out, "Where the pictures go")->type_name("DIR")->capture_default_str();
    parser.add_option("--hall", onlyHall, "Only these popups")->check(CLI::IsMember(hallNames));
    parser.add_option("--shape", onlyShape, "Only on this screen")->check(CLI::IsMember(Shapes));
    if (const auto status = parseCommandLine(parser, count, arguments))
        return *status;

    bool sound = true;
    // The visit stands before sound in the condition, so a failed one doesn't stop the rest.
    for (const auto& [shape, size] : Shapes)
        for (const Hall* hall : Hall::all())
            if ((onlyShape.empty() || onlyShape == shape) && (onlyHall.empty() || onlyHall == hall->name))
                sound = visitApart(*hall, size, out / shape) && sound;
    return sound ? 0 : 1;
}
