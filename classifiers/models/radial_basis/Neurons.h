#pragma once

#include <memory>
#include <span>

#include "classifiers/Export.h"
#include "platform/dravenor/Buffer.h"
#include "platform/dravenor/Lock.h"

namespace zerith {

class TZRRadialBasisFunctionNetwork;
class TZRRadialBasisFunctionNeuron;

/// Keeps a prototype alive.
class ZERITH_EXPORT IZRRadialBasisFunctionNeuron : public IInterface {
 public:
  static constexpr TGUID GUID{"{1636A776-6DBD-4836-A04F-8BD8F3CB5763}"};

  virtual TZRRadialBasisFunctionNeuron& GetInstance() = 0;
};

/// A prototype: a training sample that claims, for its category, every input nearer than its influence field.
/// shared_from_this keeps it beyond the network's hold on it.
class ZERITH_EXPORT TZRRadialBasisFunctionNeuron : public TObject,
                                                   public IZRRadialBasisFunctionNeuron,
                                                   public std::enable_shared_from_this<TZRRadialBasisFunctionNeuron> {
 public:
  /// Copies the values.
  TZRRadialBasisFunctionNeuron(Ref<IKMLock> ALock, std::span<const Real> AValues, Real ACategory, Real AInfluenceField);
  static Ref<TZRRadialBasisFunctionNeuron> Create(Ref<IKMLock> ALock, const Ref<IDRRealBuffer>& AValues, Real ACategory,
                                                  Real AInfluenceField);

  TZRRadialBasisFunctionNeuron& GetInstance() override { return *this; }

  Real InfluenceField() const { return FLock->GetValue(FInfluenceField); }
  Real GetInfluenceField() const { return InfluenceField(); }

  Real Category() const { return FCategory; }
  Real GetQH_Category() const { return Category(); }

  const Ref<IDRRealBuffer>& Values() const { return FValues; }
  const Ref<IDRRealBuffer>& GetQH_Values() const { return Values(); }

  /// The city-block distance over the values that both have, which the prototype also notes as its last.
  Real CalculateDistance(const Ref<IDRRealBuffer>& AFeatures);

 protected:
  friend class TZRRadialBasisFunctionNetwork;
  friend class TZRRadialBasisFunctionNeuronResult;

  Ref<IKMLock> FLock;
  Real FInfluenceField;
  Real FCategory;
  Real FLastDistance = 0.0;
  Ref<IDRRealBuffer> FValues;
};

/// The prototypes, in the order of their making.
class TZRRadialBasisFunctionNeurons : public TObject, public TInterfaceList<TZRRadialBasisFunctionNeuron> {
 protected:
  friend class TZRRadialBasisFunctionNetwork;

  void Add(Ref<TZRRadialBasisFunctionNeuron> ANeuron) { FItems.push_back(std::move(ANeuron)); }
  void Clear() { FItems.clear(); }
};

/// A prototype that fired, which this keeps alive, and its distance from the input.
class TZRRadialBasisFunctionNeuronResult {
 public:
  explicit TZRRadialBasisFunctionNeuronResult(TZRRadialBasisFunctionNeuron& ANeuron)
      : FNeuron(ANeuron.shared_from_this()), FDistance(ANeuron.FLastDistance) {}

  Real Distance() const { return FDistance; }
  Real GetQH_Distance() const { return Distance(); }

  TZRRadialBasisFunctionNeuron& Neuron() const { return FNeuron->GetInstance(); }
  TZRRadialBasisFunctionNeuron& GetNeuron() const { return Neuron(); }

 protected:
  Ref<IZRRadialBasisFunctionNeuron> FNeuron;
  Real FDistance;
};

/// The firing prototypes that share the smallest distance, in the order of their making. Valid only during the event.
class TZRRadialBasisFunctionResult : public TList<TZRRadialBasisFunctionNeuronResult> {
 protected:
  friend class TZRRadialBasisFunctionNetwork;
};

}  // namespace zerith
