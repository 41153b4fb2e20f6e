#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/framework/Exception.h"
#include "platform/framework/Export.h"
#include "platform/framework/Text.h"
#include "platform/framework/Types.h"

namespace zerith {

/// The name of a class without its namespaces and template arguments.
FRAMEWORK_EXPORT std::string ClassNameOf(const std::type_info& AClass);

/// The root of the classes whose instances have an identity: they are handed out by reference and never copied.
class FRAMEWORK_EXPORT TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject();

  /// The name of the object's most derived class, such as "TZRNaiveBayes".
  std::string ClassName() const { return ClassNameOf(typeid(*this)); }
};

/// The object as a T, or null when it is none. Costs next to nothing when T is its very class, as on a pin it is.
template <class T, class TFrom>
T* As(TFrom& AObject) {
  return typeid(AObject) == typeid(T) ? static_cast<T*>(&AObject) : dynamic_cast<T*>(&AObject);
}

/// Throws an E whose message is the culprit's class name, a colon and the pieces.
template <class E = EArgumentException, class... TPieces>
[[noreturn]] void Fail(const TObject& ACulprit, const TPieces&... APieces) {
  throw E(Text(ACulprit.ClassName(), ": ", APieces...));
}

/// What the reference points at. Throws EArgumentException, naming AWho (an object or a class name) and AWhat, when
/// it is empty.
template <class TWho, class I>
I& Require(const TWho& AWho, const Ref<I>& AReference, std::string_view AWhat) {
  if (AReference) return *AReference;
  if constexpr (std::is_base_of_v<TObject, TWho>) {
    Fail(AWho, "got an empty reference for ", AWhat);
  } else {
    throw EArgumentException(Text(AWho, ": got an empty reference for ", AWhat));
  }
}

}  // namespace zerith
