/*
 * Judges e-mail addresses through TOutilsAdresseMail and shows the verdict as a font colour and,
 * for an edit, as a hint. The two font routines differ only in the check they call and share
 * Colorer, which hands the verdict back so that EditerDesAdresses can decide on the hint.
 */
#include "CommunProduits/Affichage/Saisies/Champs/UtilitaireAdresseEmail.h"

#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/OutilsAdresseMail.h"
#include "Plateforme/Dessin/Polices.h"

namespace
{
bool Colorer(bool ACorrecte, TFont& AFont, bool AEstPourEdition)
{
  if (!ACorrecte)
    AFont.SetColor(CouleurAdresseMailIncorrecte);
  else if (AEstPourEdition)
    AFont.SetColor(clWindowText);
  return ACorrecte;
}
}  // namespace

bool TUtilitaireAdresseEmail::SetFontPourAdresseMail(const std::string& AAdresseMail, TFont& AFont, bool AEstPourEdition)
{
  return Colorer(TOutilsAdresseMail::EstCorrectementFormee(AAdresseMail), AFont, AEstPourEdition);
}

bool TUtilitaireAdresseEmail::SetFontPourMultiAdressesMail(const std::string& AAdressesMail, TFont& AFont, bool AEstPourEdition)
{
  return Colorer(TOutilsAdresseMail::SontCorrectementFormees(AAdressesMail), AFont, AEstPourEdition);
}

void TUtilitaireAdresseEmail::EditerDesAdresses(const std::string& AAdresseMail, TVnEdit* AEdit)
{
  if (!AEdit)
    return;
  // The hint of an earlier call is cleared first, so an edit that now holds good addresses shows
  // none.
  AEdit->SetParentShowHint(false);
  AEdit->SetShowHint(false);
  AEdit->SetHint("");
  AEdit->SetText(AAdresseMail);
  // The colour is set on a local font, which reaches the edit only through SetFont.
  TFont LPolice = AEdit->GetFont();
  const bool LCorrectes = SetFontPourMultiAdressesMail(AAdresseMail, LPolice, true);
  AEdit->SetFont(LPolice);
  if (!LCorrectes) {
    AEdit->SetHint(AAdresseMail.find(';') == std::string::npos ? OutilsAdresseMail_RS_AdresseMailIncorrecte.Texte()
                                                               : OutilsAdresseMail_RS_AdressesMailIncorrectes.Texte());
    AEdit->SetShowHint(true);
  }
  AEdit->Repaint();
}
