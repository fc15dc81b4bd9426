#pragma once
// What a mail reader does with a header line: unfold it, and decode its "Q" encoded words,
// dropping the blanks that only separate two of them (RFC 2047 section 6.2).

#include <string>
#include <string_view>
#include <vector>

inline std::string DecoderEnteteMimeEssai(std::string_view ALigne)
{
  std::string LDeplie;
  for (size_t I = 0; I < ALigne.size(); ++I) {
    if (ALigne.substr(I, 2) == "\r\n") {
      ++I;
      continue;
    }
    LDeplie += ALigne[I];
  }
  std::string LRes, LBlancs;
  bool LApresMotEncode = false;
  size_t I = 0;
  while (I < LDeplie.size()) {
    if (LDeplie[I] == ' ' || LDeplie[I] == '\t') {
      LBlancs += LDeplie[I++];
      continue;
    }
    size_t LFinMot = LDeplie.find_first_of(" \t", I);
    std::string LMot = LDeplie.substr(I, LFinMot == std::string::npos ? std::string::npos : LFinMot - I);
    I += LMot.size();
    // a word may hold several encoded words glued together
    std::string LDecode;
    bool LEncode = LMot.starts_with("=?utf-8?Q?");
    size_t J = 0;
    while (LEncode && J < LMot.size()) {
      if (LMot.compare(J, 10, "=?utf-8?Q?") != 0) {
        LEncode = false;
        break;
      }
      size_t LFin = LMot.find("?=", J + 10);
      if (LFin == std::string::npos) {
        LEncode = false;
        break;
      }
      for (size_t K = J + 10; K < LFin; ++K) {
        if (LMot[K] == '=' && K + 2 < LFin + 1) {
          LDecode += static_cast<char>(std::stoi(LMot.substr(K + 1, 2), nullptr, 16));
          K += 2;
        } else
          LDecode += LMot[K] == '_' ? ' ' : LMot[K];
      }
      J = LFin + 2;
    }
    if (!(LEncode && LApresMotEncode))
      LRes += LBlancs;
    LRes += LEncode ? LDecode : LMot;
    LBlancs.clear();
    LApresMotEncode = LEncode;
  }
  return LRes + LBlancs;
}

// The lines of a text that ends each of them with CR LF.
inline std::vector<std::string> LignesCrLf(std::string_view ATexte)
{
  std::vector<std::string> LRes;
  size_t LDebut = 0, LFin;
  while ((LFin = ATexte.find("\r\n", LDebut)) != std::string_view::npos) {
    LRes.emplace_back(ATexte.substr(LDebut, LFin - LDebut));
    LDebut = LFin + 2;
  }
  if (LDebut < ATexte.size())
    LRes.emplace_back(ATexte.substr(LDebut));
  return LRes;
}
