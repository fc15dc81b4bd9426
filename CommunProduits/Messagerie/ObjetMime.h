#pragma once
// One MIME part: its header lines, its content already in transfer form (7-bit text or Base64)
// and its child parts with their boundary. The text form is what the SMTP client sends as is.
//
//   TObjetMime LMail("multipart/mixed; boundary=\"B\"", "");
//   LMail.SetSeparateur("B");
//   LMail.AjouterSection("text/plain", "7bit")->SetContenu("Bonjour");
//   LMail.EnChaine({"Subject: Essai"}, true);

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TObjetMime
{
public:
  TObjetMime(std::string_view ATypeMedia, std::string_view ACodage);
  TObjetMime(const TObjetMime&) = delete;
  TObjetMime& operator=(const TObjetMime&) = delete;
  virtual ~TObjetMime() { Vider(); }

  void AjouterEntete(std::string_view AEntete) { FEntetes.emplace_back(AEntete); }
  // The parent keeps the child.
  TObjetMime* AjouterSection(std::string_view ATypeMedia, std::string_view ACodage);
  TObjetMime* GetSection(int AIndice) const { return FSections.at(static_cast<size_t>(AIndice)).get(); }
  int GetNombreSections() const { return static_cast<int>(FSections.size()); }
  std::vector<std::string> GetEntetes() const { return FEntetes; }
  // Frees the children; headers and content stay.
  void Vider() { FSections.clear(); }

  // AConteneur marks the top-level message (MIME-Version and the preamble). The text ends
  // with CR LF.
  virtual std::string EnChaine(const std::vector<std::string>& AEntetesSuplementaires, bool AConteneur) const;

  // Lines of 76 characters separated by CR LF, no final line break.
  static std::string EncoderEnBase64(const std::vector<uint8_t>& AContenu);

  const std::string& GetContenu() const { return FContenu; }
  void SetContenu(std::string AContenu) { FContenu = std::move(AContenu); }
  const std::string& GetSeparateur() const { return FSeparateur; }
  void SetSeparateur(std::string ASeparateur) { FSeparateur = std::move(ASeparateur); }
  bool GetReduireSiUneSeuleSection() const { return FReduireSiUneSeuleSection; }
  void SetReduireSiUneSeuleSection(bool AReduire) { FReduireSiUneSeuleSection = AReduire; }

private:
  std::vector<std::string> FEntetes;
  // Without children: the content in its transfer form.
  std::string FContenu;
  // The boundary of the children, without the leading dashes.
  std::string FSeparateur;
  // With exactly one child the part is written as that child alone.
  bool FReduireSiUneSeuleSection = false;
  std::vector<std::unique_ptr<TObjetMime>> FSections;
};
