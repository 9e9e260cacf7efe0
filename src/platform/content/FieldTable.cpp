/*
 * Reads, copies and remaps instances whose class is known only to the table's rows. For each
 * field, `locate` turns the instance's address into the field's, and the row's own functions do
 * the typed work there. `Inherit` lets a derived table reuse the rows of its base by converting
 * the address first. `FieldContext::Resolve` finds the objects that authored paths mean, and
 * nested `ReadWithin` calls build up the location in error messages.
 */
#include "platform/content/FieldTable.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

/// Searches from the back, so that a class's own row hides an inherited one.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, std::string_view name) {
    const auto row = std::find_if(rows.rbegin(), rows.rend(), [name](const Row& each) { return each.name == name; });
    return row == rows.rend() ? nullptr : &*row;
}

} // namespace

SceneObject& FieldContext::Resolve(std::string_view path, const std::function<bool(SceneObject&)>& accepts) const {
    // An object that is found but not accepted does not stop the climb. Without an owner the loop
    // is skipped and only the roots are tried.
    for (SceneObject* base = owner; base; base = base->Parent().Get())
        if (SceneObject* found = base->Find(path).Get(); found && accepts(*found))
            return *found;
    // The first part of the path has to be the root's own name, and the rest is looked up from
    // that root: "Hall/Door" gives `top` "Hall" and the search "./Door", while "Hall" alone
    // searches ".".
    const std::string_view top = path.substr(0, path.find('/'));
    for (SceneObject* root : roots)
        if (SceneObject* found = root->Find("." + std::string(path.substr(top.size()))).Get())
            if (root->Name() == top && accepts(*found))
                return *found;
    throw AssetError(fmt::format("\"{}\" leads to nothing suitable", path));
}

void ReadWithin(std::string_view where, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& error) {
        // Inner calls add their part first, so the message reads from the outside in: a bad third
        // item of a field "points" gives "points: 2: expected a list of 2 numbers".
        throw AssetError(fmt::format("{}: {}", where, error.what()));
    }
}

const FieldTable::Field* FieldTable::FindField(std::string_view name) const {
    return FindRow(m_fields, name);
}

const FieldTable::Action* FieldTable::FindAction(std::string_view name) const {
    return FindRow(m_actions, name);
}

void FieldTable::Read(void* instance, const Json& values, const FieldContext& context) const {
    // The first failing member ends the read, and the fields set before it keep their new values.
    for (const JsonTable::Member& member : values.AsTable()) {
        ReadWithin(member.first, [&] {
            const Field* field = FindField(member.first);
            if (!field)
                throw AssetError("no such field");
            field->read(field->locate(instance), member.second, context);
        });
    }
}

void FieldTable::Copy(const void* from, void* to, const CopyMap& copies) const {
    // Goes over the rows themselves and not by name, so an inherited field that is hidden by one
    // of the same name is copied too. `copies` must be complete by now, because `Remap` leaves a
    // reference that it does not find there unchanged.
    for (const Field& field : m_fields)
        field.copy(field.locate(const_cast<void*>(from)), field.locate(to));
    Remap(to, copies);
}

void FieldTable::Remap(void* instance, const CopyMap& copies) const {
    for (const Field& field : m_fields)
        field.remap(field.locate(instance), copies);
}

// Rows are appended and lookups start from the back, so a class must take over its base before it
// adds its own rows; otherwise the inherited ones would win.
void FieldTable::Inherit(const FieldTable& base, void* (*toBase)(void*)) {
    for (Field field : base.m_fields) {
        // The base part may lie at another address than the whole object, so the conversion runs
        // before the base's `locate`. Over several levels these wrappers nest, one for each step.
        field.locate = [locate = field.locate, toBase](void* instance) { return locate(toBase(instance)); };
        m_fields.push_back(std::move(field));
    }
    for (const Action& action : base.m_actions)
        m_actions.push_back(
            {action.name, [call = action.call, toBase](void* instance, const Json& argument, Component* subject) {
                 call(toBase(instance), argument, subject);
             }});
}

int FieldTable::IndexOfName(const Json& value, const std::vector<std::string>& names) {
    const auto name = std::find(names.begin(), names.end(), value.AsString());
    if (name == names.end())
        throw AssetError(fmt::format("expected one of {}", fmt::join(names, ", ")));
    // The position is the enumerator's value, so `names` must follow the order of the enumeration:
    // with {"Left", "Right"}, "Right" gives 1.
    return static_cast<int>(name - names.begin());
}
