#include "platform/framework/Object.h"

#include <cxxabi.h>

#include <cstdlib>

namespace zerith {
namespace {

std::string WithoutTemplateArguments(std::string_view AName) {
  std::string plain;
  int depth = 0;
  for (const char character : AName) {
    if (character == '<') ++depth;
    if (depth == 0) plain += character;
    if (character == '>') --depth;
  }
  return plain;
}

}  // namespace

std::string ClassNameOf(const std::type_info& AClass) {
  const std::unique_ptr<char, void (*)(void*)> qualified(abi::__cxa_demangle(AClass.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  if (!qualified) throw std::bad_alloc();
  const std::string name = WithoutTemplateArguments(qualified.get());
  const std::size_t scopeEnd = name.rfind(':');
  return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 1);
}

TObject::~TObject() = default;

}  // namespace zerith
