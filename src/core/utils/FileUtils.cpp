#include "core/utils/FileUtils.h"

#include "platform/storage/Files.h"
#include "platform/storage/Utf8.h"

#include <stdexcept>

namespace NuCore::Utils {

std::optional<std::string> FileUtils::ReadTextFile(const std::string& fileName) {
    const auto text = Files::Read(Files::Exists(fileName) ? fileName : fileName + ".txt");
    if (!text)
        return std::nullopt;
    return std::string(Utf8::WithoutByteOrderMark(*text));
}

void FileUtils::WriteTextFile(const std::string& filePathAndName, const std::string& textContents) {
    if (!Files::Write(filePathAndName, textContents + "\n"))
        throw std::runtime_error("Cannot write " + filePathAndName);
}

} // namespace NuCore::Utils
