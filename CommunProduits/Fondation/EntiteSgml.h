#pragma once
// Tables of character entities: the four of SGML, the XML table (with "apos") and, in
// EntiteHtml, the HTML 4.01 table. An entity knows its code point, its character and its named
// and numeric references.
//
//   TEntitesXml LTable;
//   LTable.ChercherEntiteParNom("#x41")->Caractere();        // "A"
//   LTable.ChercherEntiteParCaractere(233)->EntiteNommee();   // "&#233;"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "CommunProduits/Fondation/ObjetInterfacable.h"

VN_RESOURCESTRING(EntiteSgml_RS_EntiteInconnue_S, "L'entité '%s' est inconnue");
// The platform's text for a key added twice to a dictionary.

struct IEntiteSgml : IInterface
{
  VN_IID(IEntiteSgml, "{9B1BBC6D-3E9F-4B51-B245-7277D46C0BDB}");
  virtual uint32_t CodeCaractere() = 0;
  // The character in UTF-8; U+FFFD for a code point that is no character.
  virtual std::string Caractere() = 0;
  // "&name;", or the numeric form when the entity has no name.
  virtual std::string EntiteNommee() = 0;
  // "&#n;", n in decimal.
  virtual std::string EntiteNumerique() = 0;
};

class TEntiteSgml : public TObjetInterfacable, public IEntiteSgml
{
  VN_CLASSE(TEntiteSgml, TObjetInterfacable, IEntiteSgml)
public:
  TEntiteSgml(uint32_t ACodeCaractere, std::string_view ANom);

  uint32_t CodeCaractere() override { return FCodeCaractere; }
  std::string Caractere() override { return FCaractere; }
  std::string EntiteNommee() override { return FEntiteNommee; }
  std::string EntiteNumerique() override { return FEntiteNumerique; }

private:
  uint32_t FCodeCaractere;
  std::string FCaractere;
  std::string FEntiteNommee;
  std::string FEntiteNumerique;
};

class TEntitesSgml : public TObject
{
  VN_CLASSE(TEntitesSgml, TObject)
public:
  // The four base entities: quot, amp, lt, gt.
  TEntitesSgml();

  // The table's entity, or a new unnamed one (not stored). Never fails.
  IPtr<IEntiteSgml> ChercherEntiteParCaractere(uint32_t ACaractere) const;
  // "#65", "#x41", "#X41", "#0x41", "#$41" (leading spaces allowed, below 2^32) or a name of
  // the table, case-sensitive.
  [[nodiscard]] bool TryChercherEntiteParNom(std::string_view ANom, IPtr<IEntiteSgml>& AEntite) const;
  // Raises Exception "L'entité '...' est inconnue".
  IPtr<IEntiteSgml> ChercherEntiteParNom(std::string_view ANom) const;

protected:
  // Raises EListError "Doublons non autorisés" for a code point or a name already present.
  void AjouterEntite(uint32_t ACodeCaractere, std::string_view ANom);

private:
  std::unordered_map<uint32_t, IPtr<IEntiteSgml>> FDictParCaractere;
  std::unordered_map<std::string, IPtr<IEntiteSgml>> FDictParNom;
};

class TEntitesXml : public TEntitesSgml
{
  VN_CLASSE(TEntitesXml, TEntitesSgml)
public:
  TEntitesXml();
};
