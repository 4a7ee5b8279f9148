// UTF-8 to and from UTF-16.
#ifndef TANDREL_TOOLS_AUTOMATION_UTF_H
#define TANDREL_TOOLS_AUTOMATION_UTF_H

#include <string>

namespace automation {

std::wstring wide(const std::string& utf8);
std::string utf8(const std::wstring& wide);

}  // namespace automation

#endif
