// Owners for COM resources (the apartment and VARIANTs), each released when its owner goes out
// of scope.
#ifndef TANDREL_COM_HANDLES_H
#define TANDREL_COM_HANDLES_H

#include <windows.h>
#include <oleauto.h>

namespace tandrel {

// COM for the calling thread, balanced on leaving only when this call initialised it
// (S_OK, or S_FALSE when it was initialised already).
class ComApartment {
 public:
  ComApartment() : result_(CoInitialize(nullptr)) {}
  ~ComApartment() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  HRESULT result_;
};

class Variant {
 public:
  Variant() { VariantInit(&value_); }
  ~Variant() { VariantClear(&value_); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
  VARIANT* get() { return &value_; }

 private:
  VARIANT value_;
};

}  // namespace tandrel

#endif
