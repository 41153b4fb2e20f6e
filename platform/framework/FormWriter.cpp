#include "platform/framework/Collection.h"
#include "platform/framework/Form.h"
#include "platform/framework/FormRules.h"
#include "platform/framework/Property.h"

namespace zerith {
namespace {

/// Writes the properties of one component and of the objects inside it.
class TPropertyWriter : public TFiler {
 public:
  TPropertyWriter(TWriter& AWriter, const TComponent& AComponent, TComponent& ARoot)
      : FWriter(AWriter), FComponent(AComponent), FRoot(ARoot) {}

  void WriteObject(TPersistent& AObject) {
    FWriter.WriteListBegin();
    if (auto* collection = dynamic_cast<TCollection*>(&AObject)) {
      for (TCollectionItem& item : *collection) WriteObject(item);
    } else {
      for (const TProperty& row : AObject.PublishedProperties().Rows) {
        std::visit([&](const auto& AStorage) { Write(AObject, row.Name, AStorage); }, row.Storage);
      }
      AObject.DefineProperties(*this);
    }
    FWriter.WriteListEnd();
  }

  void DefineProperty(std::string_view AName, const TReadMethod&, const TWriteMethod& AWrite, bool AHasData) override {
    if (!AHasData) return;
    FWriter.WriteIdent(AName);
    AWrite(FWriter);
  }

 private:
  void Write(TPersistent&, std::string_view, std::monostate) {}

  void Write(TPersistent& AObject, std::string_view AName, const TProperty::TValue& AValue) {
    if (AValue.IsAtDefault(AObject)) return;
    FWriter.WriteIdent(AName);
    AValue.Write(AObject, FWriter);
  }

  void Write(TPersistent& AObject, std::string_view AName, const TProperty::TOwnedObject& AOwned) {
    FWriter.WriteIdent(AName);
    WriteObject(AOwned.Get(AObject));
  }

  void Write(TPersistent& AObject, std::string_view AName, const TProperty::TReference& AReference) {
    const TComponent* target = AReference.Get(AObject);
    if (!target) return;
    if (form_rules::Resolve(target->Name(), FComponent, FRoot, FRoot.Name()) != target) {
      Fail<EWriteError>(FComponent, AName, " refers to a ", target->ClassName(), " that the form cannot find by name");
    }
    FWriter.WriteIdent(AName);
    FWriter.WriteIdent(target->Name());
  }

  TWriter& FWriter;
  const TComponent& FComponent;
  TComponent& FRoot;
};

void WriteComponent(TWriter& AWriter, TComponent& AComponent, TComponent& ARoot, int ADepth) {
  if (ADepth > form_rules::kMaxDepth) Fail<EWriteError>(AComponent, "lies more than ", ADepth - 1, " owners deep");
  AWriter.WriteListBegin();
  AWriter.WriteIdent(AComponent.ClassName());
  AWriter.WriteIdent(AComponent.Name());
  TPropertyWriter(AWriter, AComponent, ARoot).WriteObject(AComponent);
  for (Integer i = 0; i < AComponent.ComponentCount(); ++i) {
    WriteComponent(AWriter, AComponent.Components(i), ARoot, ADepth + 1);
  }
  AWriter.WriteListEnd();
}

}  // namespace

void WriteForm(TStream& AStream, TComponent& ARoot) {
  TMemoryStream form;
  TWriter writer(form);
  writer.WriteSignature();
  WriteComponent(writer, ARoot, ARoot, 0);
  AStream.Write(form.Bytes());
}

}  // namespace zerith
