/*
 * Supplies the clock and the JSON and file access of the service, with failures thrown as
 * exceptions. Whole files are replaced through a draft, while log lines are appended in place.
 */
#include "Document.h"

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace Backend {
namespace {

void Write(const std::filesystem::path& file, const std::string& text, std::ios::openmode mode) {
    std::ofstream stream(file, std::ios::binary | mode);
    // Flushing here brings an error such as a full disk to light while it can still be reported;
    // the stream's destructor would hide it.
    if (!(stream << text << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

int64_t Now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string ToText(const Document& document) {
    return document.dump(-1, ' ', false, Document::error_handler_t::replace);
}

Document ReadDocument(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // With exceptions off, a missing file and malformed text both give a discarded value.
    Document document = Document::parse(stream, nullptr, false);
    if (document.is_discarded())
        throw std::runtime_error("cannot read JSON from " + file.string());
    return document;
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path draft = file.string() + ".new";
    Write(draft, text, std::ios::trunc);
    std::filesystem::rename(draft, file);
}

void AppendLine(const std::filesystem::path& file, const Document& document) {
    Write(file, ToText(document) + '\n', std::ios::app);
}

} // namespace Backend
