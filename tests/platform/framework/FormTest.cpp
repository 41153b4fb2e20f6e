#include "platform/framework/Form.h"

#include "platform/framework/Collection.h"
#include "platform/framework/Palette.h"
#include "platform/framework/Property.h"
#include "tests/support/Expect.h"
#include "tests/support/Stored.h"

namespace zerith {
namespace {

enum TShade : std::uint8_t { shLight, shDark };
constexpr std::array<std::string_view, 2> MemberNames(TShade) { return {"shLight", "shDark"}; }

struct TKnob : TCollectionItem {
  explicit TKnob(TCollection& ACollection) : TCollectionItem(ACollection) {}
  Real Angle() const { return FAngle; }
  void SetAngle(Real AValue) { FAngle = AValue; }
  const TPropertyTable& PublishedProperties() const override {
    static const TPropertyTable table = Publish<TKnob>({}, {ValueProperty("Angle", &TKnob::Angle, &TKnob::SetAngle)});
    return table;
  }
  Real FAngle = 1.0;
};

struct TKnobs : TCollection {
  std::unique_ptr<TCollectionItem> MakeItem() override { return std::make_unique<TKnob>(*this); }
  void Update() override {}
  void AddAt(Real AAngle) { static_cast<TKnob&>(Add()).SetAngle(AAngle); }
  std::vector<Real> Angles() const {
    std::vector<Real> angles;
    for (const auto& knob : *this) angles.push_back(static_cast<const TKnob&>(knob).Angle());
    return angles;
  }
};

/// Has one property of every kind.
struct TPanel : TComponent {
  using TComponent::TComponent;
  Integer Size() const { return FSize; }
  void SetSize(Integer AValue) {
    if (AValue < 0) Fail(*this, "negative");
    ChargeFormAllowance(static_cast<std::uint64_t>(AValue), 1);
    FSize = AValue;
  }
  TSet<TShade> Shades() const { return FShades; }
  void SetShades(TSet<TShade> AValue) { FShades = AValue; }
  TKnobs& Knobs() { return FKnobs; }
  TPanel* Partner() const { return FPartner; }
  void SetPartner(TPanel* AValue) { FPartner = AValue; }
  std::function<int()> OnTouch() const { return FOnTouch; }
  void SetOnTouch(std::function<int()> AValue) { FOnTouch = std::move(AValue); }

  const TPropertyTable& PublishedProperties() const override {
    using T = TPanel;
    static const TPropertyTable table = Publish<T>(
        {}, {ValueProperty("Size", &T::Size, &T::SetSize, 10), ValueProperty("Shades", &T::Shades, &T::SetShades),
             ObjectProperty("Knobs", &T::Knobs), ReferenceProperty("Partner", &T::Partner, &T::SetPartner),
             EventProperty("OnTouch", &T::OnTouch, &T::SetOnTouch)});
    return table;
  }
  void DefineProperties(TFiler& AFiler) override {
    AFiler.DefineProperty(
        "Secret", [this](TReader& AReader) { FSecret = AReader.ReadInteger(); },
        [this](TWriter& AWriter) { AWriter.WriteInteger(FSecret); }, FSecret != 0);
  }

  Integer FSize = 10;
  TSet<TShade> FShades;
  TKnobs FKnobs;
  TPanel* FPartner = nullptr;
  std::function<int()> FOnTouch;
  Integer FSecret = 0;
};

class FormTest : public testing::Test {
 protected:
  FormTest() {
    RegisterComponents("Tests", {ComponentClass<TPanel>()});
    FFirst.SetSize(3);
    FFirst.SetShades({shDark});
    FFirst.Knobs().AddAt(0.0);
    FFirst.Knobs().AddAt(0.5);
    FFirst.SetPartner(&FSecond);
    FFirst.SetOnTouch([] { return 7; });
    FFirst.FSecret = 42;
  }

  TComponent FRoot;
  TPanel& FFirst = FRoot.CreateComponent<TPanel>("First");
  TPanel& FSecond = FRoot.CreateComponent<TPanel>("Second");
};

TBytes FormWith(const TStoredValue& AComponent) {
  return Stored(List("TComponent", "", List(), List("TPanel", "First", List("Size", 99)), List("TPanel", "New", List()),
                     AComponent));
}

TEST_F(FormTest, HoldsValuesInDeclaredOrderWithoutDefaults) {
  const auto first = List("Size", 3, "Shades", List("shDark"), "Knobs", List(List("Angle", 0.0), List("Angle", 0.5)),
                          "Partner", "Second", "Secret", 42);
  const auto second = List("Shades", List(), "Knobs", List());
  EXPECT_EQ(FormOf(FRoot),
            Stored(List("TComponent", "", List(), List("TPanel", "First", first), List("TPanel", "Second", second))));
}

TEST_F(FormTest, MakesMissingComponentsAndResolvesReferencesLast) {
  FSecond.CreateComponent<TPanel>().SetPartner(&FFirst);
  TComponent copy;
  LoadForm(copy, FormOf(FRoot));

  EXPECT_EQ(FormOf(copy), FormOf(FRoot));
  EXPECT_EQ(static_cast<TPanel&>(copy.Components(0)).Partner(), copy.FindComponent("Second"));
}

TEST_F(FormTest, FillsAnExistingComponentAndRestoresItsDefaults) {
  TComponent copy;
  auto& second = copy.CreateComponent<TPanel>("Second");
  second.Assign(FFirst);
  LoadForm(copy, FormOf(FRoot));

  EXPECT_EQ(copy.ComponentCount(), 2);
  EXPECT_EQ(second.Size(), 10);
  EXPECT_EQ(second.Knobs().Count(), 0);
  EXPECT_EQ(second.Partner(), nullptr);
  EXPECT_EQ(second.OnTouch()(), 7);
}

TEST_F(FormTest, PairsUnnamedComponentsInOrderAndFindsTheRoot) {
  FFirst.SetPartner(nullptr);
  FFirst.CreateComponent<TPanel>().SetSize(1);
  FFirst.CreateComponent<TPanel>().SetPartner(&FFirst);
  TPanel copy;
  TPanel one(&copy);
  TPanel two(&copy);
  LoadForm(copy, FormOf(FFirst));

  EXPECT_EQ(copy.ComponentCount(), 2);
  EXPECT_EQ(one.Size(), 1);
  EXPECT_EQ(two.Partner(), &copy);
}

TEST_F(FormTest, ARefusedFormChangesNothing) {
  TStoredValue deep = List("TPanel", "", List());
  for (int i = 0; i < 70; ++i) deep = List("TPanel", "", List(), deep);
  FRoot.CreateComponent<TComponent>("Plain");
  const TBytes before = FormOf(FRoot);

  const std::pair<TStoredValue, const char*> cases[] = {
      {List("TUnknown", "X", List()), "not registered"},
      {List("TComponent", "Second", List()), "in its place"},
      {List("TPanel", "First", List()), "two components"},
      {List("TPanel", "Second", List("Colour", 1)), "unexpected property Colour"},
      {List("TComponent", "Plain", List("Colour", 1)), "unexpected property Colour"},
      {List("TPanel", "Second", List("Size", -1)), "negative"},
      {List("TPanel", "Second", List("Size", 2000000000)), "allowance"},
      {List("TPanel", "Second", List("Size", 1, "Shades", List("shPink"))), "shPink"},
      {List("TPanel", "Second", List("Size", 1, "Secret", 1.0)), "expected an integer"},
      {List("TPanel", "Second", List("Partner", "Nobody")), "not in the form"},
      {List("TPanel", "X", List("Partner", "Plain")), "wrong class"},
      {deep, "too deeply"}};
  for (const auto& refused : cases) {
    EXPECT_THROW_WITH(LoadForm(FRoot, FormWith(refused.first)), EReadError, refused.second);
    EXPECT_EQ(FormOf(FRoot), before) << refused.second;
  }

  const TBytes good = FormWith(List("TPanel", "Second", List("Size", 1)));
  for (std::size_t size = 0; size < good.size(); ++size)
    EXPECT_THROW(LoadForm(FRoot, Truncated(good, size)), EReadError);
  EXPECT_EQ(FormOf(FRoot), before);
}

TEST_F(FormTest, RefusesToWriteAReferenceThatWouldNotComeBack) {
  TPanel outsider;
  outsider.SetName("Second");
  for (TPanel* partner : {&outsider, &FRoot.CreateComponent<TPanel>()}) {
    FFirst.SetPartner(partner);
    EXPECT_THROW_WITH(FormOf(FRoot), EWriteError, "Partner");
  }
}

TEST_F(FormTest, AssignCopiesPublishedValuesAndEventsOnly) {
  FSecond.Assign(FFirst);
  FSecond.Assign(FSecond);

  EXPECT_EQ(FSecond.Size(), 3);
  EXPECT_THAT(FSecond.Knobs().Angles(), ElementsAre(0.0, 0.5));
  EXPECT_EQ(FSecond.OnTouch()(), 7);
  EXPECT_EQ(FSecond.FSecret, 0);
  EXPECT_EQ(FSecond.Name(), "Second");
  EXPECT_THROW_WITH(FSecond.Assign(FRoot), EArgumentException, "TPanel: cannot be assigned from a TComponent");
}

TEST(Collection, ItemsMoveAndGo) {
  TKnobs knobs;
  for (const Real angle : {0.0, 1.0, 2.0, 3.0}) knobs.AddAt(angle);
  knobs.Items(0).SetIndex(2);
  EXPECT_THAT(knobs.Angles(), ElementsAre(1, 2, 0, 3));
  knobs.Items(3).SetIndex(1);
  knobs.Delete(0);
  EXPECT_THROW(knobs.Items(0).SetIndex(3), EListError);
  EXPECT_THROW(TKnob(knobs).SetIndex(0), EListError);
  EXPECT_THROW(knobs.Delete(-1), EListError);
  EXPECT_THAT(knobs.Angles(), ElementsAre(3, 2, 0));
}

TEST(Component, AnOwnerDestroysWhatItStillHasAndKeepsNamesUnique) {
  auto owner = std::make_unique<TComponent>();
  const TLifetime owned = owner->CreateComponent<TComponent>("A").Lifetime();
  {
    TComponent guest(owner.get());
    EXPECT_THROW(guest.SetName("A"), EArgumentException);
    EXPECT_THROW(guest.SetName("a b"), EArgumentException);
    guest.SetName("B");
    guest.SetName("C");
    EXPECT_EQ(owner->FindComponent("B"), nullptr);
    EXPECT_EQ(owner->FindComponent("C"), &guest);
    EXPECT_EQ(owner->ComponentCount(), 2);
  }
  EXPECT_EQ(owner->FindComponent("C"), nullptr);
  EXPECT_EQ(owner->ComponentCount(), 1);
  owner.reset();
  EXPECT_TRUE(owned.expired());
}

}  // namespace
}  // namespace zerith
