#include "library_calls.h"

#include <windows.h>

#include <ffi.h>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "text_conversion.h"

namespace {

constexpr int kMaxArguments = 16;

// One stored definition. It never moves (the call description points into it) and is
// never freed, nor is the library it came from.
struct Definition {
  ffi_cif description;
  std::array<ffi_type*, kMaxArguments> argument_types;
  std::array<bool, kMaxArguments> text_argument;
  unsigned argument_count;
  bool text_result;
  void (*function)();
};

std::vector<std::unique_ptr<Definition>>& definitions() {
  static std::vector<std::unique_ptr<Definition>> store;
  return store;
}

void print(const std::string& message) {
  std::fputs(message.c_str(), stdout);
  std::fflush(stdout);
}

ffi_abi abi_for(int convention) {
#if defined(_WIN64)
  (void)convention;  // x64 Windows has one calling convention for both
  return FFI_DEFAULT_ABI;
#else
  return convention == enigma_user::dll_stdcall ? FFI_STDCALL : FFI_MS_CDECL;
#endif
}

}  // namespace

namespace enigma_user {

int external_define(const std::string& library, const std::string& name, int convention,
                    bool text_result, int argument_count, bool t1, bool t2, bool t3, bool t4,
                    bool t5, bool t6, bool t7, bool t8, bool t9, bool t10, bool t11, bool t12,
                    bool t13, bool t14, bool t15, bool t16) {
  auto definition = std::make_unique<Definition>();
  definition->text_argument = {t1, t2,  t3,  t4,  t5,  t6,  t7,  t8,
                               t9, t10, t11, t12, t13, t14, t15, t16};
  if (argument_count < 0) argument_count = 0;
  if (argument_count > kMaxArguments) argument_count = kMaxArguments;
  definition->argument_count = static_cast<unsigned>(argument_count);
  definition->text_result = text_result;
  for (int k = 0; k < kMaxArguments; ++k) {
    definition->argument_types[k] =
        definition->text_argument[k] ? &ffi_type_pointer : &ffi_type_double;
  }
  if (ffi_prep_cif(&definition->description, abi_for(convention), definition->argument_count,
                   text_result ? &ffi_type_pointer : &ffi_type_double,
                   definition->argument_types.data()) != FFI_OK) {
    print("Defining DLL failed.");
    return -1;
  }
  HMODULE module = LoadLibraryW(widen(library).c_str());
  if (!module) {
    print("Cannot load library \"" + library + "\"");
    return -1;
  }
  FARPROC function = GetProcAddress(module, name.c_str());
  if (!function) {
    print("No such function" + name);
    return -1;
  }
  definition->function = reinterpret_cast<void (*)()>(function);
  definitions().push_back(std::move(definition));
  return static_cast<int>(definitions().size() - 1);
}

variant external_call(int id, variant a1, variant a2, variant a3, variant a4, variant a5,
                      variant a6, variant a7, variant a8, variant a9, variant a10, variant a11,
                      variant a12, variant a13, variant a14, variant a15, variant a16) {
  auto& store = definitions();
  if (id < 0 || static_cast<size_t>(id) >= store.size()) {
    print("Unknown external function called");
    return variant();
  }
  Definition& definition = *store[static_cast<size_t>(id)];
  // The arguments are this call's own copies, so their texts stay put until it returns.
  const std::array<const variant*, kMaxArguments> arguments = {
      &a1, &a2, &a3, &a4, &a5, &a6, &a7, &a8, &a9, &a10, &a11, &a12, &a13, &a14, &a15, &a16};
  std::array<double, kMaxArguments> reals{};
  std::array<const char*, kMaxArguments> texts{};
  std::array<void*, kMaxArguments> values{};
  for (unsigned k = 0; k < definition.argument_count; ++k) {
    if (definition.text_argument[k]) {
      texts[k] = arguments[k]->sval.c_str();
      values[k] = &texts[k];
    } else {
      reals[k] = arguments[k]->rval;
      values[k] = &reals[k];
    }
  }
  union {
    ffi_arg word;
    double real;
    const char* text;
  } result{};
  ffi_call(&definition.description, definition.function, &result, values.data());
  variant value;
  if (definition.text_result) {
    value = result.text ? result.text : "";
    value.rval = 0.0;
  } else {
    value = result.real;
  }
  return value;
}

}  // namespace enigma_user
