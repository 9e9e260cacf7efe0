#pragma once

#include "platform/storage/Json.h"

#include <stdexcept>
#include <string>
#include <string_view>

/// Object graphs in the binary format MS-NRBF, usable from any thread.
///
/// A graph is handed over as a tree of values: a list is an array, and a table is an instance of a class, made by
/// `Instance`. Number kinds and the order of members survive. The reader builds nothing but values, so a stream cannot
/// choose which code runs.
namespace Nrbf {

/// A stream that is malformed, or that asks for more depth or memory than any of ours needs.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The most that reading one graph may build, in bytes. Runs of nulls and shared references let a few bytes of a stream
/// stand for any amount, so all that is built is paid for.
inline constexpr size_t MAX_MEMORY = size_t{128} << 20;

/// An instance of the named class.
JsonTable Instance(std::string_view className, JsonTable members = {});

/// The class of an instance; empty for any other value.
std::string ClassOf(const Json& value);

/// The stream of a graph whose root is an instance or an array. Throws `Error` for a table that is no instance, and for
/// a graph that `Read` would refuse as too large.
std::string Write(const Json& root);

/// The graph of a stream; what follows its end record is ignored. An object that is referred to twice is copied, and
/// a cycle is an error. Of the primitive types that only other writers use, a Decimal reads as the text it is stored
/// as, a Char as its text, a TimeSpan or DateTime as its 64 stored bits, and an unsigned number as an Int or a Long,
/// or a Double beyond those. Throws `Error`.
Json Read(std::string_view stream);

} // namespace Nrbf
