#pragma once

#include <span>
#include <vector>

#include "classifiers/Export.h"
#include "platform/dravenor/Buffer.h"
#include "platform/dravenor/Persistent.h"

namespace zerith {

class TZRSelfOrganizingMap;
class TZRSelfOrganizingNodes;

/// The weight vector of one node, one weight per input of the map. An index outside it throws EListError.
class TZRSelfOrganizingNodeWeights : public TObject, public TList<Real> {
 public:
  void SetItem(Integer AIndex, Real AValue) { FItems[CheckedIndex(AIndex, FItems.size())] = AValue; }

 protected:
  friend class TZRSelfOrganizingMap;
  friend class TZRSelfOrganizingNode;
  friend class TZRSelfOrganizingNodes;
};

/// One node of the map: a place on the grid and a point in the space of the features.
///
/// Its operations ignore features beyond its weights, and throw EArgumentException when there are fewer.
class ZERITH_EXPORT TZRSelfOrganizingNode : public TObject {
 public:
  /// The place on the grid, in the units of the grid's Radius.
  Real X() const { return FX; }
  Real GetQH_X() const { return X(); }
  Real Y() const { return FY; }
  Real GetQH_Y() const { return Y(); }

  TZRSelfOrganizingNodeWeights& Weights() { return FWeights; }
  const TZRSelfOrganizingNodeWeights& Weights() const { return FWeights; }
  TZRSelfOrganizingNodeWeights& GetQH_Weights() { return Weights(); }

  /// The squared Euclidean distance between the features and the weights.
  Real CalculateDistance(const Ref<IDRRealBuffer>& AFeatures) const;

  /// Moves the weights toward the features by the share ARate * AInfluence.
  void AdjustWeights(const Ref<IDRRealBuffer>& AFeatures, Real ARate, Real AInfluence);

  /// Draws every weight anew, between 0 and 1.
  void Randomize();

 protected:
  friend class TZRSelfOrganizingMap;
  friend class TZRSelfOrganizingNodes;

  /// The values of the features. Throws in ACulprit's name when they are fewer than AWeights.
  static std::span<const Real> CheckedFeatures(const TObject& ACulprit, const Ref<IDRRealBuffer>& AFeatures,
                                               Integer AWeights);

  Real FX = 0.0;
  Real FY = 0.0;
  TZRSelfOrganizingNodeWeights FWeights;
};

/// The base of the views into a grid, which live as long as it does and follow its present size.
class TZRSelfOrganizingElement : public TObject {
 public:
  explicit TZRSelfOrganizingElement(TZRSelfOrganizingNodes& AOwner) : FOwner(AOwner) {}

 protected:
  TZRSelfOrganizingNodes& FOwner;
};

class ZERITH_EXPORT TZRSelfOrganizingNodeRow : public TZRSelfOrganizingElement {
 public:
  TZRSelfOrganizingNodeRow(TZRSelfOrganizingNodes& AOwner, Integer AIndex)
      : TZRSelfOrganizingElement(AOwner), FIndex(AIndex) {}

  /// The grid's width.
  Integer Count() const;
  Integer GetCount() const { return Count(); }

  /// The node that many places from the row's start, even in another row. Throws EListError outside the grid.
  TZRSelfOrganizingNode& Items(Integer AColumn);
  const TZRSelfOrganizingNode& Items(Integer AColumn) const {
    return const_cast<TZRSelfOrganizingNodeRow&>(*this).Items(AColumn);
  }
  TZRSelfOrganizingNode& GetItem(Integer AColumn) { return Items(AColumn); }
  const TZRSelfOrganizingNode& GetItem(Integer AColumn) const { return Items(AColumn); }

  TIndexPosition<TZRSelfOrganizingNodeRow> begin() { return {this, 0}; }
  TIndexPosition<TZRSelfOrganizingNodeRow> end() { return {this, Count()}; }
  TIndexPosition<const TZRSelfOrganizingNodeRow> begin() const { return {this, 0}; }
  TIndexPosition<const TZRSelfOrganizingNodeRow> end() const { return {this, Count()}; }

 protected:
  Integer FIndex;
};

class ZERITH_EXPORT TZRSelfOrganizingNodeRows : public TZRSelfOrganizingElement {
 public:
  using TZRSelfOrganizingElement::TZRSelfOrganizingElement;

  /// The grid's height.
  Integer Count() const;
  Integer GetCount() const { return Count(); }

  /// The view of a row, the same one every time, also below the grid. Throws EListError for a negative row.
  TZRSelfOrganizingNodeRow& Items(Integer ARow);
  const TZRSelfOrganizingNodeRow& Items(Integer ARow) const {
    return const_cast<TZRSelfOrganizingNodeRows&>(*this).Items(ARow);
  }
  TZRSelfOrganizingNodeRow& GetItem(Integer ARow) { return Items(ARow); }
  const TZRSelfOrganizingNodeRow& GetItem(Integer ARow) const { return Items(ARow); }

  TIndexPosition<TZRSelfOrganizingNodeRows> begin() { return {this, 0}; }
  TIndexPosition<TZRSelfOrganizingNodeRows> end() { return {this, Count()}; }
  TIndexPosition<const TZRSelfOrganizingNodeRows> begin() const { return {this, 0}; }
  TIndexPosition<const TZRSelfOrganizingNodeRows> end() const { return {this, Count()}; }

 protected:
  mutable TOnDemandList<TZRSelfOrganizingNodeRow> FList;
};

/// The grid of a map: its settings, and its nodes row by row.
///
/// Every real change of a setting lays the grid out anew with new random weights, so what the map has learnt is gone.
/// A node stays the same object for as long as its number is below Count.
class ZERITH_EXPORT TZRSelfOrganizingNodes : public TKMPersistentNotify, public TObjectList<TZRSelfOrganizingNode> {
 public:
  using TKMPersistentNotify::TKMPersistentNotify;

  /// The shape of a node: 3, 4 or 6, and 4 at first. Any other value becomes the next lower of these, or 3.
  Cardinal NodeSides() const { return FNodeSides; }
  void SetNodeSides(Cardinal AValue) { FLock->SetValue(FNodeSides, ShapeFor(AValue), *this); }

  /// Both are 20 at first and never below 1. A value that would make more nodes than an Integer can count throws
  /// EArgumentException.
  Cardinal Width() const { return FWidth; }
  void SetWidth(Cardinal AValue);
  Cardinal Height() const { return FHeight; }
  void SetHeight(Cardinal AValue);

  TZRSelfOrganizingNodeRows& Rows() { return FRows; }
  const TZRSelfOrganizingNodeRows& Rows() const { return FRows; }
  TZRSelfOrganizingNodeRows& GetQH_Rows() { return Rows(); }

  /// The neighbourhood with which training starts: half the grid's larger extent.
  Real Radius() const { return FRadius; }
  Real GetQH_Radius() const { return Radius(); }

  const TPropertyTable& PublishedProperties() const override;

 protected:
  friend class TZRSelfOrganizingMap;

  static constexpr Cardinal kDefaultNodeSides = 4;
  static constexpr Cardinal kDefaultSide = 20;

  static Cardinal ShapeFor(Cardinal ASides) { return ASides >= 6 ? 6 : ASides >= 4 ? 4 : 3; }

  /// Gives the nodes their number, their places and AInputs weights each, or throws and leaves them as they were.
  void LayOut(std::size_t AInputs);

  TZRSelfOrganizingNodeRows FRows{*this};
  Cardinal FNodeSides = kDefaultNodeSides;
  Cardinal FWidth = kDefaultSide;
  Cardinal FHeight = kDefaultSide;
  Real FRadius = 0.0;

 private:
  void SetNodesSize(std::size_t ACount, std::size_t AInputs);
  void Place(TZRSelfOrganizingNode& ANode, Cardinal ANumber) const;
};

}  // namespace zerith
