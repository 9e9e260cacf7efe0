/*
 * Picks at compile time how a field type is read from JSON and how its references are redirected
 * after a deep copy. `ReadValue` and `RemapValue` are the general entry points and hand over to
 * `FieldCodec<T>`. Its primary template covers types with a `ReadField`, enumerations and
 * described records; the specialisations cover handles, containers, optionals and shared assets,
 * and go on to the codec of their element type. Containers pass the context down, so a handle
 * nested in a list still resolves from the component's owner, whereas assets are read without one.
 */
#pragma once

#include "platform/content/Assets.h"
#include "platform/content/Binding.h"
#include "platform/content/FieldTable.h"
#include "platform/content/Template.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Layers.h"

#include <map>

/// The plain field types; `docs/content.md` shows how each is written.
void ReadField(bool& value, const Json& json, const FieldContext&);
void ReadField(int& value, const Json& json, const FieldContext&);
void ReadField(std::int64_t& value, const Json& json, const FieldContext&);
void ReadField(float& value, const Json& json, const FieldContext&);
void ReadField(std::string& value, const Json& json, const FieldContext&);
void ReadField(Json& value, const Json& json, const FieldContext&);
void ReadField(Vector2& value, const Json& json, const FieldContext&);
void ReadField(Vector3& value, const Json& json, const FieldContext&);
void ReadField(Quaternion& value, const Json& json, const FieldContext&);
void ReadField(Color& value, const Json& json, const FieldContext&);
void ReadField(Curve& value, const Json& json, const FieldContext&);
void ReadField(LayerMask& value, const Json& json, const FieldContext&);
void ReadField(Template& value, const Json& json, const FieldContext&);
void ReadField(Binding& value, const Json& json, const FieldContext& context);

/// Reads one field type, and in a deep copy points its references into the copy. A type joins by having a
/// `ReadField` overload beside it, or a `Describe`; a record with an `OnLoaded()` gets that call once it is read.
template <class T>
struct FieldCodec {
    static void Read(T& value, const Json& json, const FieldContext& context) {
        // The order matters: a `ReadField` overload takes precedence over the enumeration rule,
        // and both over a field table.
        if constexpr (requires { ReadField(value, json, context); }) {
            ReadField(value, json, context);
        } else if constexpr (std::is_enum_v<T>) {
            // Here an enumeration is authored as its number; reading it by name is the work of
            // `Fields::Enum`.
            value = static_cast<T>(json.AsInt());
        } else {
            // The condition depends on `T`, so it fails only for a type that gets as far as this
            // branch.
            static_assert(
                requires { &T::Describe; }, "a field type needs a ReadField overload or a Describe");
            // Sets just the fields that `json` names, and the others keep their present values.
            // `OnLoaded` comes after the whole table, so it can rely on fields that depend on each
            // other.
            Fields<T>::Table().Read(&value, json, context);
            if constexpr (requires { value.OnLoaded(); })
                value.OnLoaded();
        }
    }
    // A binding has no field table, so the targets of its calls are remapped by hand. A type that
    // matches neither branch is left as it was copied.
    static void Remap(T& value, const CopyMap& copies) {
        if constexpr (std::is_same_v<T, Binding>)
            for (auto& call : value.calls)
                FieldCodec<decltype(call.target)>::Remap(call.target, copies);
        else if constexpr (requires { &T::Describe; })
            Fields<T>::Table().Remap(&value, copies);
    }
};

// Starts from `T{}`, so what the JSON leaves out keeps the type's own defaults. With the default
// context there is no owner and there are no roots, so a handle inside `T` can only be null: a
// path makes `Resolve` throw.
template <class T>
T ReadValue(const Json& json, const FieldContext& context = {}) {
    T value{};
    FieldCodec<T>::Read(value, json, context);
    return value;
}

// Does nothing for a codec without `Remap`. The one for `std::shared_ptr` has none, which is how
// copies come to share their asset.
template <class T>
void RemapValue(T& value, const CopyMap& copies) {
    if constexpr (requires { FieldCodec<T>::Remap(value, copies); })
        FieldCodec<T>::Remap(value, copies);
}

/// An object, or a component or interface on it, by the object's path.
template <class T>
struct FieldCodec<Handle<T>> {
    // An empty result means that the object has no `T`. `Read` uses this both as the test during
    // the search and to fetch the final value.
    static Handle<T> Within(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>)
            return object;
        else
            return object.GetComponent<T>();
    }
    static void Read(Handle<T>& value, const Json& json, const FieldContext& context) {
        // An object without the wanted component does not end the search: `Resolve` goes on to the
        // next ancestor or root.
        const auto suits = [](SceneObject& object) { return static_cast<bool>(Within(object)); };
        value = json.IsNull() ? Handle<T>() : Within(context.Resolve(json.AsString(), suits));
    }
    static void Remap(Handle<T>& value, const CopyMap& copies) {
        // `T` may be an interface unrelated to `Tracked`, so both casts must be dynamic to get
        // across to the map's key type and back. A target outside the copied tree is not in the
        // map, and the copy goes on pointing at the original target.
        if (const auto copy = copies.find(dynamic_cast<const Tracked*>(value.Get())); copy != copies.end())
            value = dynamic_cast<T*>(copy->second);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Json& json, const FieldContext& context) {
        values.clear();
        // The size before the push is the index of the item being read, so an error in the third
        // item starts with "2: ".
        for (const Json& item : json.AsList())
            ReadWithin(std::to_string(values.size()), [&] { values.push_back(ReadValue<T>(item, context)); });
    }
    static void Remap(std::vector<T>& values, const CopyMap& copies) {
        // Elements that are not classes hold no references. Leaving out the loop also keeps
        // `std::vector<bool>` compiling, since its elements cannot bind to `T&`.
        if constexpr (std::is_class_v<T>)
            for (T& value : values)
                RemapValue(value, copies);
    }
};

template <class T, class Less>
struct FieldCodec<std::map<std::string, T, Less>> {
    static void Read(std::map<std::string, T, Less>& values, const Json& json, const FieldContext& context) {
        values.clear();
        // `operator[]` makes the entry and the codec reads into it in place. If `Less` treats two
        // names as equal, the later one is read over the entry of the earlier.
        for (const JsonTable::Member& member : json.AsTable())
            ReadWithin(member.first, [&] { FieldCodec<T>::Read(values[member.first], member.second, context); });
    }
    static void Remap(std::map<std::string, T, Less>& values, const CopyMap& copies) {
        for (auto& member : values)
            RemapValue(member.second, copies);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, const FieldContext& context) {
        // A present value is read into a fresh `T`, so nothing of the former content shows through
        // where the JSON leaves a field out.
        value = json.IsNull() ? std::optional<T>() : ReadValue<T>(json, context);
    }
    static void Remap(std::optional<T>& value, const CopyMap& copies) {
        if (value)
            RemapValue(*value, copies);
    }
};

/// The shared asset of that resource name, read once. A class with `static std::shared_ptr<T> Load(std::string_view)`
/// reads its own files; any other is JSON for its field table. Throws `AssetError`.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view name) {
    // The asset is held as `void`, so the cast back relies on `typeid(T)` being passed along with
    // the name: the same resource asked for as two types must give two assets.
    return std::static_pointer_cast<T>(Assets::Share(typeid(T), name, [name]() -> std::shared_ptr<void> {
        if constexpr (requires { T::Load(name); }) {
            // `Load` may return a pointer to const, which would not convert to
            // `std::shared_ptr<void>` without this cast.
            return std::const_pointer_cast<T>(T::Load(name));
        } else {
            const Json json = Resources::ReadJson(name);
            const auto asset = std::make_shared<T>();
            // The context is empty because a shared asset belongs to no object, so there is no
            // place from which a path could be resolved.
            ReadWithin(name, [&] { FieldCodec<T>::Read(*asset, json, {}); });
            return asset;
        }
    }));
}

/// An asset, by resource name or written in place. Copies share it.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    using Asset = std::remove_const_t<T>;

    static void Read(std::shared_ptr<T>& value, const Json& json, const FieldContext& context) {
        if constexpr (
            requires { &Asset::Describe; } || requires(Asset asset) { ReadField(asset, json, context); }) {
            // A table or list is an asset written in place. Each one makes a new object that does
            // not go through `LoadAsset`, and `value` changes only once the read has succeeded.
            // Types with neither `Describe` nor `ReadField` skip this block and can only be given
            // by resource name.
            if (json.IsTable() || json.IsList()) {
                const auto asset = std::make_shared<Asset>();
                FieldCodec<Asset>::Read(*asset, json, {});
                value = asset;
                return;
            }
        }
        value = json.IsNull() ? nullptr : LoadAsset<Asset>(json.AsString());
    }
};
