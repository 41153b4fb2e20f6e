// Forms and Assign still work in the destructor of a global, long after main has used them.

#include <cstdlib>

#include "tests/support/Models.h"
#include "tests/support/Stored.h"

namespace zerith {
namespace {

bool ComesBack(TComponent& AForm) {
  TComponent copy;
  LoadForm(copy, FormOf(AForm));
  copy.FindComponent("Neuron")->Assign(*AForm.FindComponent("Neuron"));
  return FormOf(copy) == FormOf(AForm);
}

struct TApplication {
  ~TApplication() {
    if (!ComesBack(Form)) std::abort();
  }

  TComponent Form;
} GApplication;

}  // namespace
}  // namespace zerith

int main() {
  using namespace zerith;
  models::RegisterAll();
  models::Populate(GApplication.Form);
  return ComesBack(GApplication.Form) ? 0 : 1;
}
