#pragma once

#include <optional>
#include <string>

namespace NuCore::Utils {

class FileUtils {
public:
    /// The text of the named file or, when there is none, of that name with ".txt"; nothing on any failure.
    static std::optional<std::string> ReadTextFile(const std::string& fileName);

    /// Replaces the file by the text and a line break. Throws when it cannot.
    static void WriteTextFile(const std::string& filePathAndName, const std::string& textContents);
};

} // namespace NuCore::Utils
