/*
 * Tries the exact ANSI conversion of the name first, and only when that fails and a short form
 * exists, the exact conversion of that short form.
 */
#include "platform/ansi_name.h"

std::optional<std::string> AnsiName(const std::u16string& name, const NameConversions& conversions) {
  if (std::optional<std::string> exact = conversions.exactAnsi(name)) return exact;
  const std::u16string shortForm = conversions.shortForm(name);
  if (shortForm.empty()) return std::nullopt;
  return conversions.exactAnsi(shortForm);
}
