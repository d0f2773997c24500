#pragma once

// RunProcess on Windows: the child is started with CreateProcessW, its arguments quoted the way
// the C runtime splits a command line, and both pipes read together.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>
#include <thread>

namespace zelvar::testing {

inline std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

// Appends `arg` to a command line so that the C runtime gives it back unchanged: quoted,
// with each run of backslashes doubled before a quote or the closing quote.
inline void AppendQuoted(std::wstring& line, const std::wstring& arg) {
  line += L" \"";
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

inline void ReadAll(HANDLE pipe, std::string& sink) {
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) sink.append(buffer, got);
}

// Runs `program` with `args`; the child inherits this process's environment with `environment`
// set on top. The regional format on Windows comes from the user's settings, not from the
// environment, so nothing of the user's locale leaks through it.
inline ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                                const std::vector<std::string>& environment = {"LC_ALL=C"}) {
  ProcessResult result;
  for (const std::string& entry : environment) {
    const std::size_t equals = entry.find('=');
    SetEnvironmentVariableW(Wide(entry.substr(0, equals)).c_str(),
                            Wide(entry.substr(equals + 1)).c_str());
  }

  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE out_read = nullptr, out_write = nullptr, err_read = nullptr, err_write = nullptr;
  if (!CreatePipe(&out_read, &out_write, &inheritable, 0)) return result;
  if (!CreatePipe(&err_read, &err_write, &inheritable, 0)) {
    CloseHandle(out_read);
    CloseHandle(out_write);
    return result;
  }
  SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(err_read, HANDLE_FLAG_INHERIT, 0);

  std::wstring line;
  AppendQuoted(line, Wide(program));
  for (const std::string& arg : args) AppendQuoted(line, Wide(arg));
  line.erase(0, 1);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = out_write;
  startup.hStdError = err_write;
  PROCESS_INFORMATION process{};
  // Under Wine a process now and then fails to start while many others start beside it; a
  // start that fails is tried again a few times, and one that never starts says why.
  bool started = false;
  DWORD start_error = 0;
  for (int attempt = 0; attempt < 5 && !started; ++attempt) {
    if (attempt > 0) Sleep(200 * attempt);
    started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                             &startup, &process);
    if (!started) start_error = GetLastError();
  }
  CloseHandle(out_write);
  CloseHandle(err_write);

  std::thread err_reader(ReadAll, err_read, std::ref(result.err));
  ReadAll(out_read, result.out);
  err_reader.join();
  CloseHandle(out_read);
  CloseHandle(err_read);

  if (!started) {
    result.err +=
        "the test could not start the program (error " + std::to_string(start_error) + ")\n";
    return result;
  }
  DWORD exit_code = 0;
  if (WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
      GetExitCodeProcess(process.hProcess, &exit_code)) {
    result.status = static_cast<int>(exit_code);
  }
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return result;
}

}  // namespace zelvar::testing
