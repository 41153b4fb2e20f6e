#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "platform/framework/Collection.h"
#include "platform/framework/Form.h"
#include "platform/framework/FormRules.h"
#include "platform/framework/Palette.h"
#include "platform/framework/Property.h"

namespace zerith {
namespace {

constexpr std::uint64_t kUnlimited = std::numeric_limits<std::uint64_t>::max();

/// The values that settings may still ask for. One is in force on a thread while it lives.
class TAllowance : public TObject {
 public:
  explicit TAllowance(std::uint64_t AValues) : FLeft(AValues), FOuter(std::exchange(GCurrent, this)) {}
  ~TAllowance() override { GCurrent = FOuter; }

  static void Charge(std::uint64_t ARows, std::uint64_t AColumns) {
    if (!GCurrent || AColumns == 0) return;
    if (ARows > GCurrent->FLeft / AColumns) {
      throw EReadError(Text("The form's settings ask for ", ARows, " x ", AColumns, " values, and only ",
                            GCurrent->FLeft, " are left of its allowance"));
    }
    GCurrent->FLeft -= ARows * AColumns;
  }

 private:
  static inline thread_local TAllowance* GCurrent = nullptr;

  std::uint64_t FLeft;
  TAllowance* FOuter;
};

/// A component as the form holds it, its properties not yet interpreted.
struct TStoredComponent {
  std::string ClassName;
  std::string Name;
  TBytes Properties;
  std::vector<TStoredComponent> Components;

  std::uint64_t Size() const {
    std::uint64_t size = Properties.size();
    for (const TStoredComponent& component : Components) size += component.Size();
    return size;
  }
};

TStoredComponent ReadStoredComponent(TReader& AReader, int ADepth) {
  if (ADepth > form_rules::kMaxDepth) throw EReadError("Invalid form: its components are nested too deeply");
  AReader.ReadListBegin();
  TStoredComponent stored{AReader.ReadIdent(), AReader.ReadIdent(), AReader.ReadRawValue(), {}};
  std::set<std::string> names;
  while (!AReader.EndOfList()) {
    const std::string& name = stored.Components.emplace_back(ReadStoredComponent(AReader, ADepth + 1)).Name;
    if (!name.empty() && !names.insert(name).second) throw EReadError(Text("Invalid form: two components are ", name));
  }
  AReader.ReadListEnd();
  return stored;
}

/// A reference that waits until every component of the form exists.
struct TPendingReference {
  TPersistent* Object;
  const TProperty::TReference* Property;
  const TComponent* Referrer;
  std::string TargetName;  // empty for none
};

/// Reads the properties of one object. Entries stand in declared order, so each row need only look at the next one.
class TPropertyReader : public TFiler {
 public:
  TPropertyReader(TReader& AReader, const TComponent& AReferrer, std::vector<TPendingReference>& AReferences)
      : FReader(AReader), FReferrer(AReferrer), FReferences(AReferences) {}

  void ReadObject(TPersistent& AObject) {
    FReader.ReadListBegin();
    if (auto* collection = dynamic_cast<TCollection*>(&AObject)) {
      ReadItems(*collection);
    } else {
      ReadProperties(AObject);
    }
    FReader.ReadListEnd();
  }

  void DefineProperty(std::string_view AName, const TReadMethod& ARead, const TWriteMethod&, bool) override {
    if (Take(AName)) ARead(FReader);
  }

 private:
  void ReadInner(TPersistent& AObject) { TPropertyReader(FReader, FReferrer, FReferences).ReadObject(AObject); }

  void ReadItems(TCollection& ACollection) {
    Integer count = 0;
    for (; !FReader.EndOfList(); ++count) {
      ReadInner(count < ACollection.Count() ? ACollection.Items(count) : ACollection.Add());
    }
    ACollection.SetCount(count);
  }

  void ReadProperties(TPersistent& AObject) {
    for (const TProperty& row : AObject.PublishedProperties().Rows) {
      std::visit([&](const auto& AStorage) { Read(AObject, row.Name, AStorage); }, row.Storage);
    }
    AObject.DefineProperties(*this);
    if (const auto& name = NextName()) Fail<EReadError>(AObject, "the form holds the unexpected property ", *name);
  }

  void Read(TPersistent&, std::string_view, std::monostate) {}

  void Read(TPersistent& AObject, std::string_view AName, const TProperty::TValue& AValue) {
    if (Take(AName)) {
      AValue.Read(AObject, FReader);
    } else {
      AValue.ResetToDefault(AObject);
    }
  }

  void Read(TPersistent& AObject, std::string_view AName, const TProperty::TOwnedObject& AOwned) {
    if (Take(AName)) ReadInner(AOwned.Get(AObject));
  }

  void Read(TPersistent& AObject, std::string_view AName, const TProperty::TReference& AReference) {
    FReferences.push_back({&AObject, &AReference, &FReferrer, Take(AName) ? FReader.ReadIdent() : ""});
  }

  const std::optional<std::string>& NextName() {
    if (!FNextName && !FReader.EndOfList()) FNextName = FReader.ReadIdent();
    return FNextName;
  }

  bool Take(std::string_view AName) {
    if (NextName() != AName) return false;
    FNextName.reset();
    return true;
  }

  TReader& FReader;
  const TComponent& FReferrer;
  std::vector<TPendingReference>& FReferences;
  std::optional<std::string> FNextName;
};

bool HasClassOf(const TObject& AObject, const TObject& AOther) { return typeid(AObject) == typeid(AOther); }

thread_local bool GRehearsing = false;

/// Marks the thread as working on a stand-in while it lives.
class TRehearsal : public TObject {
 public:
  ~TRehearsal() override { GRehearsing = FOuter; }

 private:
  bool FOuter = std::exchange(GRehearsing, true);
};

}  // namespace

/// A component that answers to settings as AOriginal would; null when there is no way to make one of its class.
/// Outside the unnamed namespace, so that TPersistent can name it as a friend.
std::unique_ptr<TComponent> MakeStandIn(TComponent& AOriginal) {
  const TAllowance notTheFormsDoing(kUnlimited);
  const auto registered = FindClass(AOriginal.ClassName());
  const auto make = AOriginal.PublishedProperties().MakeComponent;
  std::unique_ptr<TComponent> standIn = registered ? registered->Create(nullptr) : make ? make() : nullptr;
  if (!standIn || !HasClassOf(*standIn, AOriginal)) return nullptr;
  standIn->Imitate(AOriginal);
  return standIn;
}

namespace {

/// Applies a stored tree in two steps: Prepare does all that can fail without touching a component that exists,
/// Commit does the rest. Without a Commit, the components that Prepare made go again.
class TFormLoader : public TObject {
 public:
  TFormLoader(const TStoredComponent& AStored, TComponent& ARoot) : FStored(AStored), FRoot(ARoot) {}

  // Newest first, so that no owner goes before a component that is listed here too.
  ~TFormLoader() override {
    while (!FMade.empty()) FMade.pop_back();
  }

  void Prepare() {
    PrepareExisting(FStored, FRoot);
    for (const TPendingReference& reference : FReferences) TargetOf(reference);
    for (const TPendingReference& reference : FRehearsedReferences) TargetOf(reference);
  }

  void Commit() {
    for (const auto& [stored, component, rehearsed] : FExisting) {
      std::optional<TAllowance> paidInRehearsal;
      if (rehearsed) paidInRehearsal.emplace(kUnlimited);
      Fill(*stored, *component, *component, FReferences);
    }
    for (const TPendingReference& reference : FReferences) {
      reference.Property->Set(*reference.Object, TargetOf(reference));
    }
    for (auto& component : FMade) std::ignore = component.release();  // now its owner's
  }

 private:
  struct TExisting {
    const TStoredComponent* Stored;
    TComponent* Component;
    bool Rehearsed;
  };

  static void Fill(const TStoredComponent& AStored, TComponent& AComponent, const TComponent& AReferrer,
                   std::vector<TPendingReference>& AReferences) {
    TMemoryStream properties(AStored.Properties);
    TReader reader(properties);
    try {
      TPropertyReader(reader, AReferrer, AReferences).ReadObject(AComponent);
    } catch (const EArgumentException& refusal) {
      throw EReadError(Text("Invalid form: ", refusal.what()));
    }
  }

  void PrepareExisting(const TStoredComponent& AStored, TComponent& AComponent) {
    if (AStored.ClassName != AComponent.ClassName()) {
      Fail<EReadError>(AComponent, "the form holds a ", AStored.ClassName, " in its place");
    }
    FExisting.push_back({&AStored, &AComponent, Rehearse(AStored, AComponent)});
    PrepareComponents(AStored, AComponent);
  }

  void PrepareNew(const TStoredComponent& AStored, TComponent& AOwner) {
    const auto registered = FindClass(AStored.ClassName);
    if (!registered) throw EReadError(Text("The form holds a ", AStored.ClassName, ", which is not registered"));
    TComponent& component = *FMade.emplace_back(registered->Create(&AOwner));
    component.SetName(AStored.Name);
    Fill(AStored, component, component, FReferences);
    PrepareComponents(AStored, component);
  }

  void PrepareComponents(const TStoredComponent& AStored, TComponent& AOwner) {
    // Those without a name are paired in order, class by class.
    std::map<std::string, std::vector<TComponent*>> unnamed;
    for (Integer i = AOwner.ComponentCount(); i-- > 0;) {
      TComponent& component = AOwner.Components(i);
      if (component.Name().empty()) unnamed[component.ClassName()].push_back(&component);
    }
    for (const TStoredComponent& stored : AStored.Components) {
      if (auto& waiting = unnamed[stored.ClassName]; stored.Name.empty() && !waiting.empty()) {
        PrepareExisting(stored, *waiting.back());
        waiting.pop_back();
      } else if (TComponent* existing = AOwner.FindComponent(stored.Name)) {
        PrepareExisting(stored, *existing);
      } else {
        PrepareNew(stored, AOwner);
      }
    }
  }

  bool Rehearse(const TStoredComponent& AStored, TComponent& AComponent) {
    const TRehearsal rehearsal;
    const auto standIn = MakeStandIn(AComponent);
    if (standIn) Fill(AStored, *standIn, AComponent, FRehearsedReferences);
    return standIn != nullptr;
  }

  TComponent* TargetOf(const TPendingReference& AReference) const {
    if (AReference.TargetName.empty()) return nullptr;
    TComponent* target = form_rules::Resolve(AReference.TargetName, *AReference.Referrer, FRoot, FStored.Name);
    if (!target || !AReference.Property->Accepts(*target)) {
      Fail<EReadError>(*AReference.Referrer, "refers to ", AReference.TargetName, ", which is ",
                       target ? "of the wrong class" : "not in the form");
    }
    return target;
  }

  const TStoredComponent& FStored;
  TComponent& FRoot;
  std::vector<TExisting> FExisting;
  std::vector<std::unique_ptr<TComponent>> FMade;
  std::vector<TPendingReference> FReferences;
  std::vector<TPendingReference> FRehearsedReferences;  // their objects are gone: only to be checked
};

// Each setting of a model may reshape it once more, so a stored value accounts for several that are made.
std::uint64_t TotalAllowance(const TStoredComponent& AStored, std::uint64_t AAllowance) {
  const std::uint64_t earned = 8 * AStored.Size();
  return earned + std::min(AAllowance, kUnlimited - earned);
}

}  // namespace

void ReadForm(TStream& AStream, TComponent& ARoot, std::uint64_t AAllowance) {
  TReader reader(AStream);
  reader.ReadSignature();
  const TStoredComponent stored = ReadStoredComponent(reader, 0);

  TFormLoader loader(stored, ARoot);
  const TAllowance allowance(TotalAllowance(stored, AAllowance));
  loader.Prepare();
  loader.Commit();
}

bool IsRehearsingForm() { return GRehearsing; }

void ChargeFormAllowance(std::uint64_t ARows, std::uint64_t AColumns) { TAllowance::Charge(ARows, AColumns); }

}  // namespace zerith
