#pragma once
// Keeps a text formatter open on the current file of a journal, so that consecutive lines do
// not reopen it; the file stays open (denying writes to others) until another file is asked
// for or the cache is freed.

#include <string>

#include "CommunProduits/Serialisation/FormateurTexte.h"

class TCacheFormateurFichierTexte : public TObject
{
  VN_CLASSE(TCacheFormateurFichierTexte, TObject)
public:
  // AEntete is written at the top of every file that the cache creates or finds empty.
  explicit TCacheFormateurFichierTexte(std::string AEntete) : FEntete(std::move(AEntete)) {}
  ~TCacheFormateurFichierTexte() override;

  // The formatter open at the end of that file (lent: the cache keeps it). Opening errors
  // propagate; the next call tries again.
  IFormatter* GetFormateur(const std::string& ANomFichier);
  const std::string& GetNomFichier() const { return FNomFichier; }

private:
  std::string FEntete;
  std::string FNomFichier;
  TObjetPossede<TFormateurTexte> FFormateur;
};
