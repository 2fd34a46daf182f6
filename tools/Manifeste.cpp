/*
 * Builds and checks the manifests kept beside data files. A manifest starts with format and kind
 * and receives the caller's own keys. CompleteManifeste then adds the line count, the generator
 * and DDS versions, the SHA-256 and a UTC time. NombreDuManifeste reads numeric keys strictly, and
 * ClesEnDesaccord compares a manifest with the file's current line count and hash.
 */
#include "Manifeste.h"

#include <dds/dll.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace korvalo {

namespace {

// The current time in UTC, as year-month-day, then T, hours:minutes:seconds and Z; the 32-byte
// buffer holds these 20 characters.
std::string DateUtc() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm tm{};
#ifdef _WIN32
  gmtime_s(&tm, &maintenant);
#else
  gmtime_r(&maintenant, &tm);
#endif
  char texte[32];
  std::strftime(texte, sizeof texte, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return texte;
}

}  // namespace

Manifeste NouveauManifeste(const std::string& genre) {
  Manifeste m;
  m.Pose("format", FORMAT_MANIFESTE);
  m.Pose("kind", genre);
  return m;
}

void CompleteManifeste(Manifeste& m, const EmpreinteFichier& empreinte) {
  m.Pose("lines", std::to_string(empreinte.lignes));
  m.Pose("generator", VERSION_GENERATEUR);
  m.Pose("dds", VersionDds());
  m.Pose("sha256", empreinte.sha256);
  m.Pose("created", DateUtc());
}

std::string VersionDds() {
  DDSInfo info{};
  GetDDSInfo(&info);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%d.%d.%d", info.major, info.minor, info.patch);
  return texte;
}

// nullopt means only that the key is absent; a present but invalid value throws. Only plain digits
// are accepted, with no sign or space, and at most 20 of them. Before each step, x > (UINT64_MAX -
// d) / 10 means x * 10 + d would wrap.
std::optional<std::uint64_t> NombreDuManifeste(const Manifeste& m, const std::string& fichier, const char* cle,
                                               std::uint64_t min, std::uint64_t max) {
  const std::string* v = m.Cherche(cle);
  if (!v) return std::nullopt;
  std::uint64_t x = 0;
  bool bon = !v->empty() && v->size() <= 20;
  for (char c : *v) {
    if (c < '0' || c > '9' || x > (UINT64_MAX - static_cast<std::uint64_t>(c - '0')) / 10) {
      bon = false;
      break;
    }
    x = x * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (!bon || x < min || x > max) {
    std::string montre;
    // The echoed value is cut to 40 characters, with control characters shown as '?', so the
    // message stays one short readable line.
    for (char c : v->substr(0, 40)) montre += (static_cast<unsigned char>(c) < 32 || c == 127) ? '?' : c;
    throw std::runtime_error(CheminManifeste(fichier) + ": key \"" + cle + "\" = \"" + montre +
                             "\" is not a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  }
  return x;
}

// A missing key counts as disagreeing. Both "lines" and "sha256" are returned when both differ,
// and callers report the first.
std::vector<std::string> ClesEnDesaccord(const Manifeste& m, const EmpreinteFichier& empreinte) {
  std::vector<std::string> cles;
  const std::string* lignes = m.Cherche("lines");
  if (!lignes || *lignes != std::to_string(empreinte.lignes)) cles.push_back("lines");
  const std::string* sha = m.Cherche("sha256");
  if (!sha || *sha != empreinte.sha256) cles.push_back("sha256");
  return cles;
}

}  // namespace korvalo
