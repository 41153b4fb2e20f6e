#pragma once

#include "platform/framework/Object.h"

namespace zerith {

class TComponent;
class TFiler;
struct TPropertyTable;

/// An object with published properties, from whose table both Assign and the forms work.
class FRAMEWORK_EXPORT TPersistent : public TObject {
 public:
  /// Copies the published values and events of ASource through this object's setters, in declared order. Pins and
  /// trained data stay. Assigning an object to itself does nothing. Throws EArgumentException, before any change,
  /// when ASource is of a class that lacks this one's properties.
  virtual void Assign(const TPersistent& ASource);

  /// The published properties of the object's class. An override builds its table once, with Publish.
  virtual const TPropertyTable& PublishedProperties() const;

  /// Names, through AFiler.DefineProperty, what a form stores after the published properties.
  virtual void DefineProperties(TFiler& AFiler);

 protected:
  friend class TCollection;
  friend std::unique_ptr<TComponent> MakeStandIn(TComponent& AOriginal);

  /// For the form reader: makes this new object a stand-in for AOriginal, which is of the same class and stays as it
  /// is. Takes its published values, but no events or references. An override adds whatever else decides how a setter
  /// answers.
  virtual void Imitate(TPersistent& AOriginal);

  /// Throws the error with which Assign refuses a source.
  [[noreturn]] void RefuseToAssign(const TPersistent& ASource) const;
};

}  // namespace zerith
