#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>

namespace Backend {

/// Any JSON value. Objects keep their keys in the order written.
using Document = nlohmann::ordered_json;

/// The service's clock, in milliseconds since the Unix epoch.
int64_t Now();

/// Compact text of a document; bytes that are not UTF-8 are replaced rather than refused.
std::string ToText(const Document& document);

/// Parses a JSON file. Throws an error that names the file when it is unreadable or malformed.
Document ReadDocument(const std::filesystem::path& file);

/// Replaces a file in one step, so that a watcher never sees half of it. Throws on failure.
void WriteFile(const std::filesystem::path& file, const std::string& text);

/// Adds the document to a log of one JSON value a line. Throws on failure.
void AppendLine(const std::filesystem::path& file, const Document& document);

} // namespace Backend
