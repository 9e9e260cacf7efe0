#pragma once

#include "platform/content/FieldCodec.h"

/// The one table of a class's authored fields and bindable actions. It serves loading, deep copies and animation.
/// A component, a data asset or a nested record fills it in a public static function:
///
///     void Door::Describe(Fields<Door>& fields) {
///         fields.Base<Prop>()
///             .Add("speed", &Door::m_speed)
///             .Enum("side", &Door::m_side, {"Left", "Right"})
///             .Action("Open", &Door::Open);
///     }
///
/// Headers need only the declaration of `Fields` that `Component.h` brings. `FieldCodec.h` lists the field types.
template <class T>
class Fields : public FieldTable {
public:
    /// `T`'s table; an empty one when it has no `Describe`, and its base's when it only inherits one.
    static const FieldTable& Table() {
        static const Fields s_table = [] {
            Fields fields;
            if constexpr (requires { T::Describe(fields); })
                T::Describe(fields);
            else if constexpr (requires { &T::Describe; })
                fields.BaseOf(&T::Describe);
            return fields;
        }();
        return s_table;
    }

    /// Takes over the rows of a base class.
    template <class Parent>
    Fields& Base() {
        Inherit(Fields<Parent>::Table(),
                [](void* self) -> void* { return static_cast<Parent*>(static_cast<T*>(self)); });
        return *this;
    }

    template <class Value, class Owner>
    Fields& Add(const char* name, Value Owner::*member) {
        return Add(name, member, [](void* field, const Json& json, const FieldContext& context) {
            FieldCodec<Value>::Read(*static_cast<Value*>(field), json, context);
        });
    }

    /// An enumeration that counts from 0, authored by name.
    template <class Value, class Owner>
    Fields& Enum(const char* name, Value Owner::*member, std::vector<std::string> names) {
        return Add(name, member, [names = std::move(names)](void* field, const Json& json, const FieldContext&) {
            *static_cast<Value*>(field) = static_cast<Value>(IndexOfName(json, names));
        });
    }

    /// A method that bindings, clip events and `SendAction` can call by name.
    template <class Result, class Owner>
    Fields& Action(const char* name, Result (Owner::*method)()) {
        m_actions.push_back(
            {name, [method](void* self, const Json&, Component*) { (static_cast<T*>(self)->*method)(); }});
        return *this;
    }

    /// The same for a method with one argument of a field type.
    template <class Result, class Owner, class Argument>
    Fields& Action(const char* name, Result (Owner::*method)(Argument)) {
        m_actions.push_back({name, [method](void* self, const Json& json, Component*) {
                                 (static_cast<T*>(self)->*method)(ReadValue<std::decay_t<Argument>>(json));
                             }});
        return *this;
    }

    /// The same for a method that takes the component that the call is about, such as a trigger's visitor.
    template <class Result, class Owner, std::derived_from<Component> Subject>
    Fields& Action(const char* name, Result (Owner::*method)(Subject&)) {
        m_actions.push_back({name, [method](void* self, const Json&, Component* subject) {
                                 (static_cast<T*>(self)->*method)(*Handle<Component>(subject).As<Subject>());
                             }});
        return *this;
    }

private:
    template <class Parent>
    void BaseOf(void (*)(Fields<Parent>&)) {
        Base<Parent>();
    }

    template <class Value, class Owner>
    Fields& Add(const char* name, Value Owner::*member, decltype(Field::read) read) {
        m_fields.push_back({name, &typeid(Value),
                            [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); },
                            std::move(read), &CopyValue<Value>, &RemapErased<Value>});
        return *this;
    }

    template <class Value>
    static void CopyValue(const void* from, void* to) {
        *static_cast<Value*>(to) = *static_cast<const Value*>(from);
    }

    template <class Value>
    static void RemapErased(void* field, const CopyMap& copies) {
        RemapValue(*static_cast<Value*>(field), copies);
    }
};
