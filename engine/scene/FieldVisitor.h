/*
 * Turns typed members into type-erased FieldInfo descriptions, so that loading and saving code can
 * work with a void pointer and a kind. The visitor's call operator hands a member to
 * MakeFieldInfo, which asks FieldTraits for the kind at compile time and fills in the access
 * functions that kind needs, and the result goes to Visit. List elements and record members are
 * described by the same route, so they can nest. A description borrows the field's address and
 * holds only while the field stays where it is.
 */
#pragma once
// Components declare their designer-set fields once:
//
//   void VisitFields(FieldVisitor& f) override {
//       f("ProgressBarSpeed", ProgressBarSpeed);
//       f("LoadingProgressBar", LoadingProgressBar);   // Ref<Image>: an object path in the scene
//       f("CatMoveClip", CatMoveClip);                 // shared_ptr<AudioClip>: an asset path
//   }
//
// The same list drives scene loading, templates, cloning and the inspector dump. A plain record
// (not an Object) with its own VisitFields is a field too, written as a JSON object of its fields,
// so designer lists of records (level configurations, palettes) live in the scene file.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Ref.h"

namespace eng {

class Object;

enum class FieldKind { Bool, Int, Float, Double, String, Vector2, Vector3, Vector4, Quaternion, Color, Rect, Enum, ObjectRef, Asset, List, Record };

struct FieldInfo;
class FieldVisitor;

// Works on a list whose element type is known only to the implementation. It keeps no state: the
// list is passed to each call, so one object can serve every list of its type.
struct ListAccess {
    virtual ~ListAccess() = default;
    virtual size_t Size(void* list) const = 0;
    virtual void Resize(void* list, size_t size) const = 0;
    virtual FieldInfo Element(void* list, size_t index) const = 0;
};

// Which of the later members are set depends on kind, and the rest stay null, so check kind before
// calling through them.
struct FieldInfo {
    const char* name = "";
    FieldKind kind = FieldKind::Int;
    // Address of the live field, not owned. Writing through it changes the component or record
    // itself.
    void* ptr = nullptr;
    // Object references.
    bool (*acceptsObject)(Object* candidate) = nullptr;  // the referenced type
    // True for Ref<GameObject>, so a resolver can tell a reference to the object itself from one
    // to a component on it.
    bool wantsGameObject = false;
    // Assets.
    std::type_index assetType = typeid(void);
    std::shared_ptr<Asset> (*getAsset)(void* field) = nullptr;
    void (*setAsset)(void* field, std::shared_ptr<Asset> asset) = nullptr;
    // Lists.
    const ListAccess* list = nullptr;
    // Records: visits the record's own fields.
    void (*visitRecord)(void* record, FieldVisitor& visitor) = nullptr;
};

// Declared without a body on purpose: a field of a type with no specialisation below fails to
// compile.
template <class T, class Enable = void>
struct FieldTraits;

#define PAW_PLAIN_FIELD(Type, Kind) \
    template <> struct FieldTraits<Type> { static constexpr FieldKind kind = FieldKind::Kind; };
PAW_PLAIN_FIELD(bool, Bool)
PAW_PLAIN_FIELD(int32_t, Int)
PAW_PLAIN_FIELD(float, Float)
PAW_PLAIN_FIELD(double, Double)
PAW_PLAIN_FIELD(std::string, String)
PAW_PLAIN_FIELD(Vector2, Vector2)
PAW_PLAIN_FIELD(Vector3, Vector3)
PAW_PLAIN_FIELD(Vector4, Vector4)
PAW_PLAIN_FIELD(Quaternion, Quaternion)
PAW_PLAIN_FIELD(Color, Color)
PAW_PLAIN_FIELD(Rect, Rect)
#undef PAW_PLAIN_FIELD

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    // Enums are read and written through an int32_t pointer, so a narrower one would have its
    // neighbours overwritten.
    static_assert(sizeof(T) == sizeof(int32_t), "enum fields are 32-bit");
    static constexpr FieldKind kind = FieldKind::Enum;
};

// Defined in GameObject.cpp, because GameObject is an incomplete type here and dynamic_cast needs
// the full class.
bool IsGameObject(Object* object);

template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    // A null candidate is refused too, as the cast then gives null.
    static bool Accepts(Object* candidate) { return dynamic_cast<T*>(candidate) != nullptr; }
};

template <class T>
struct FieldTraits<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static constexpr FieldKind kind = FieldKind::Asset;
    static std::shared_ptr<Asset> Get(void* field) { return *static_cast<std::shared_ptr<T>*>(field); }
    // An asset of another type is stored as null, since the cast yields an empty pointer. Passing
    // nullptr clears the field the same way.
    static void Set(void* field, std::shared_ptr<Asset> asset) {
        *static_cast<std::shared_ptr<T>*>(field) = std::dynamic_pointer_cast<T>(asset);
    }
};

// Declared ahead of its definition because VectorAccess below describes its elements with it,
// while the definition in turn uses VectorAccess.
template <class T>
FieldInfo MakeFieldInfo(const char* name, T& value);

template <class T>
struct VectorAccess : ListAccess {
    size_t Size(void* list) const override { return static_cast<std::vector<T>*>(list)->size(); }
    void Resize(void* list, size_t size) const override { static_cast<std::vector<T>*>(list)->resize(size); }
    FieldInfo Element(void* list, size_t index) const override {
        // The description points into the vector's storage, so it is stale after a Resize that
        // reallocates. Elements have no name of their own. A std::vector<bool> does not compile
        // here, as it has no real bool& to give.
        return MakeFieldInfo<T>("", (*static_cast<std::vector<T>*>(list))[index]);
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static constexpr FieldKind kind = FieldKind::List;
};

// Matches by shape: a class with a VisitFields that takes a visitor. Objects are left out because
// they too may have that method, but are referred to through Ref and not stored as plain data.
template <class T>
concept FieldRecord = !std::is_base_of_v<Object, T> && requires(T& record, FieldVisitor& visitor) {
    record.VisitFields(visitor);
};

template <class T>
struct FieldTraits<T, std::enable_if_t<FieldRecord<T>>> {
    static constexpr FieldKind kind = FieldKind::Record;
    static void Visit(void* record, FieldVisitor& visitor) { static_cast<T*>(record)->VisitFields(visitor); }
};

class GameObject;

template <class T>
FieldInfo MakeFieldInfo(const char* name, T& value) {
    FieldInfo info;
    info.name = name;
    info.ptr = &value;
    info.kind = FieldTraits<T>::kind;
    // These branches must be if constexpr: Accepts, Get, Set and Visit exist only in the traits of
    // their own kind, so an ordinary if would not compile for the others.
    if constexpr (FieldTraits<T>::kind == FieldKind::ObjectRef) {
        info.acceptsObject = &FieldTraits<T>::Accepts;
        info.wantsGameObject = std::is_same_v<T, Ref<GameObject>>;
    } else if constexpr (FieldTraits<T>::kind == FieldKind::Asset) {
        info.assetType = typeid(typename T::element_type);
        info.getAsset = &FieldTraits<T>::Get;
        info.setAsset = &FieldTraits<T>::Set;
    } else if constexpr (FieldTraits<T>::kind == FieldKind::List) {
        // Static, so the accessor outlives the descriptions that point to it; there is one for
        // each list type.
        static const VectorAccess<typename T::value_type> access;
        info.list = &access;
    } else if constexpr (FieldTraits<T>::kind == FieldKind::Record) {
        info.visitRecord = &FieldTraits<T>::Visit;
    }
    return info;
}

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Visit(const FieldInfo& field) = 0;

    template <class T>
    void operator()(const char* name, T& value) {
        // The name is kept as a bare pointer, so pass a string literal or text that outlives the
        // description.
        Visit(MakeFieldInfo<T>(name, value));
    }
};

// The fields of a record field, in the record's own order.
inline std::vector<FieldInfo> RecordFields(const FieldInfo& record) {
    struct Collector : FieldVisitor {
        std::vector<FieldInfo> fields;
        void Visit(const FieldInfo& field) override { fields.push_back(field); }
    } collector;
    // The field must be of kind Record, since visitRecord is null for the others.
    record.visitRecord(record.ptr, collector);
    // The explicit move is needed because returning a member of a local object would otherwise
    // copy the vector.
    return std::move(collector.fields);
}

}  // namespace eng
