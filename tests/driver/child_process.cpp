/*
 * Runs a scenario in a second process of the same executable and gets its results back through
 * files. The parent puts the scenario name and the report path on the command line; in the child,
 * child_scenario() reads the first and report_line() adds to the file named by the second.
 */
#include "child_process.h"

#include <sstream>

#include "utf.h"

namespace tandrel_test {
namespace {

const std::string kChildOption = "--child=";

ProcessStart child_start(const std::string& scenario, const std::wstring& temp,
                         const TempDir& files) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  ProcessStart start;
  start.program = self;
  start.arguments = wide(kChildOption + scenario) + L" \"" + files.file(L"report.txt") + L"\"";
  start.temp = temp;
  start.output_file = files.file(L"stdout.txt");
  start.error_file = files.file(L"stderr.txt");
  return start;
}

}  // namespace

// files_ is declared before process_, so it is already constructed when child_start() builds paths
// from it.
ChildProcess::ChildProcess(const std::string& scenario, const std::wstring& temp)
    : process_(child_start(scenario, temp, files_)) {}

ChildResult ChildProcess::wait(int timeout_ms) {
  ChildResult result;
  result.exit_code = process_.wait(timeout_ms);
  result.out = read_file(files_.file(L"stdout.txt"));
  result.err = read_file(files_.file(L"stderr.txt"));
  std::istringstream report(read_file(files_.file(L"report.txt")));
  // Only the first '=' splits a line: "a=b=c" gives key a and value b=c. A repeated key keeps its
  // last value.
  for (std::string key, value; std::getline(report, key, '=') && std::getline(report, value);)
    result.report[key] = value;
  return result;
}

std::string child_scenario() {
  const std::vector<std::wstring> arguments = command_line_arguments();
  const std::string option = arguments.size() == 2 ? utf8(arguments[0]) : "";
  return option.rfind(kChildOption, 0) == 0 ? option.substr(kChildOption.size()) : "";
}

void report_line(const std::string& key, const std::string& value) {
  const std::wstring path = command_line_arguments().at(1);
  write_file(path, read_file(path) + key + "=" + value + "\n");
}

}  // namespace tandrel_test
