#pragma once

namespace zerith {

/// Holds a static that components need, which must outlast even the global objects that were made before it.
template <class T>
union TNeverDestroyed {
  constexpr TNeverDestroyed() : Value() {}
  ~TNeverDestroyed() {}

  T Value;
};

}  // namespace zerith
