/*
 * Parses a whole file as strict JSON and turns the parser's own report into a "file:line" fault.
 */
#include "Json.h"

#include <json/reader.h>
#include <sstream>

namespace bake {

std::optional<Json::Value> readJson(const Path& file)
{
    const auto text = readFile(file);
    if (!text)
        return std::nullopt;

    Json::CharReaderBuilder reader;
    // By default the reader would ignore text after the value, and let a repeated key replace the
    // earlier one.
    reader["failIfExtra"] = true;
    reader["rejectDupKeys"] = true;
    std::istringstream stream(*text);
    Json::Value value;
    std::string errors;
    try {
        if (Json::parseFromStream(reader, stream, &value, &errors))
            return value;
    } catch (const Json::Exception& exception) {
        // Some faults, such as nesting that is too deep, are thrown and carry no line to pick out.
        fail(file, 0, exception.what());
        return std::nullopt;
    }

    // The reader writes "* Line 3, Column 7", and the reason on the next line.
    std::istringstream report(errors);
    std::string word;
    std::string reason;
    int line = 0;
    // The words "*" and "Line" are skipped, and reading the number stops at the comma. The rest of
    // that line is then dropped, and the indent before the reason with it.
    report >> word >> word >> line;
    std::getline(std::getline(report, word) >> std::ws, reason);
    fail(file, line, reason);
    return std::nullopt;
}

} // namespace bake
