#pragma once

#include "platform/storage/Json.h"

#include <string>
#include <vector>

/// Checked reads of values that come from outside. Null reads as the empty value of the kind asked for; a value of
/// another kind throws JsonError.
namespace NuServer::Wire {

bool Bool(const Json& value);
/// An integer of either width.
int64_t Long(const Json& value);
const std::string& Text(const Json& value);
const JsonTable& Table(const Json& value);
const JsonList& List(const Json& value);
/// A list of texts.
std::vector<std::string> Texts(const Json& value);

/// Any number, or a text that spells one, converted; fractions round half to even. Anything else throws, null and a
/// number out of range included.
int64_t ToLong(const Json& value);
int ToInt(const Json& value);
float ToFloat(const Json& value);
double ToDouble(const Json& value);

/// The text, or the empty one for a value of any other kind.
std::string LenientText(const Json& value);
/// A text as it stands, and any other value as its JSON.
std::string TextForm(const Json& value);

/// A text as it is sent: the empty one stands for null.
Json TextOrNull(const std::string& text);
JsonList ListOf(const std::vector<std::string>& texts);

} // namespace NuServer::Wire
