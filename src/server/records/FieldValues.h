#pragma once

#include "server/records/FieldType.h"

/// Moves values between record fields and their wire form.
namespace NuServer::FieldValues {

/// Fills a field from a value that is not null. Numbers convert between their kinds and to and from text; a value with
/// no conversion leaves the field alone, and so does an empty list unless `initEmptyArrays` is set. Nested records and
/// dictionaries are filled in place. Throws JsonError on a failed conversion or a malformed element.
void Parse(const FieldType& type, void* field, const Json& value, bool initEmptyArrays);

/// A field in wire form.
Json TableForm(const FieldType& type, void* field, bool onlyUploadableFields);

/// The exact value of a field that is no record, array or dictionary.
Json Plain(const FieldType& type, void* field);

} // namespace NuServer::FieldValues
