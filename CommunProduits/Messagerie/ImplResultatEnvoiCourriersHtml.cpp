#include "CommunProduits/Messagerie/ImplResultatEnvoiCourriersHtml.h"

#include "CommunProduits/Serialisation/Erreur.h"
#include "CommunProduits/Serialisation/Serialisation.h"
#include "Plateforme/Systeme/Format.h"

void TResultatEnvoiCourriersHtml::AjouterEchec(const std::string& AMessage, const std::vector<std::string>& ADestinataires)
{
  ++FNbEchecs;
  if (!AMessage.empty())
    AjouterSousResultat(IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreur>(AMessage))));
  FDestinatairesEnEchec.insert(ADestinataires.begin(), ADestinataires.end());
}

bool TResultatEnvoiCourriersHtml::EstErreur()
{
  if (FNbEchecs > 0)
    return true;
  for (const IPtr<IResultat>& LSousResultat : GetSousResultats())
    if (LSousResultat && LSousResultat->EstErreur())
      return true;
  return false;
}

std::string TResultatEnvoiCourriersHtml::GetMessage()
{
  int32_t LTotal = FNbSucces + FNbEchecs;
  std::string LRes = Format(ImplResultatEnvoiCourriersHtml_RS_EnvoiEMails_D, {LTotal});
  // one mail of two is the copy kept
  int32_t LCopies = LTotal / 2;
  if (FAvecCopies && LCopies == 1)
    LRes += " " + Format(ImplResultatEnvoiCourriersHtml_RS_DontUneCopie_D, {LCopies});
  else if (FAvecCopies && LCopies > 1)
    LRes += " " + Format(ImplResultatEnvoiCourriersHtml_RS_DontCopies_D, {LCopies});
  if (FNbEchecs == 0) {
    // errors of the session alone say themselves in the sub-results
    if (!EstErreur())
      LRes += "\r\n\r\n" + ImplResultatEnvoiCourriersHtml_RS_Succes.Texte();
    return LRes;
  }
  LRes += "\r\n\r\n" + Format(ImplResultatEnvoiCourriersHtml_RS_Echecs_DD, {FNbEchecs, LTotal}) + "\r\n";
  if (FDestinatairesEnEchec.size() == 1)
    return LRes + Format(ImplResultatEnvoiCourriersHtml_RS_UnDestinataire_S, {*FDestinatairesEnEchec.begin()});
  LRes += ImplResultatEnvoiCourriersHtml_RS_Destinataires.Texte();
  for (const std::string& LDestinataire : FDestinatairesEnEchec)
    LRes += "\r\n\t" + LDestinataire;
  return LRes;
}

void TResultatEnvoiCourriersHtml::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TResultat::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireInteger(FNbSucces);
  AFormateur->EcrireInteger(FNbEchecs);
  AFormateur->EcrireCompte(static_cast<int32_t>(FDestinatairesEnEchec.size()));
  for (const std::string& LDestinataire : FDestinatairesEnEchec)
    AFormateur->EcrireChaine(LDestinataire);
  AFormateur->EcrireBooleen(FAvecCopies);
}

void TResultatEnvoiCourriersHtml::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TResultat::Deserialiser(AFormateur, AFormat);
  FNbSucces = AFormateur->LireInteger();
  FNbEchecs = AFormateur->LireInteger();
  FDestinatairesEnEchec.clear();
  for (int32_t I = AFormateur->LireCompte(); I > 0; --I)
    FDestinatairesEnEchec.insert(AFormateur->LireChaine());
  FAvecCopies = AFormateur->LireBooleen();
}
