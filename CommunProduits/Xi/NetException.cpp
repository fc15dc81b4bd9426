/*
 * Puts the state of abandoned reads on the wire and turns their cause into the title and message
 * shown to the user. Each class writes its parent's part first and then its own fields, and the
 * matching Deserialiser reads them back in that order. DeterminerMessageEtTitreSelonCause is
 * called apart from the serialization: it fills Message and FTitre from the fields, so those must
 * be set first.
 */
#include "CommunProduits/Xi/NetException.h"

void EExceptionAbandonLecture::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EExceptionNet::Serialiser(AFormateur, AFormat);
  // The enumeration has holes that our type descriptors cannot describe: its ordinal on 4
  // bytes is what the binary form of a typed enumeration value is.
  AFormateur->EcrireInteger(static_cast<int32_t>(FCause));
  AFormateur->EcrireChaine(FTitre);
}

void EExceptionAbandonLecture::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EExceptionNet::Deserialiser(AFormateur, AFormat);
  // An ordinal that the enumeration does not name is kept as it is and later takes the default
  // branch of DeterminerMessageEtTitreSelonCause.
  FCause = static_cast<TypeCauseAbandonLecture>(AFormateur->LireInteger());
  FTitre = AFormateur->LireChaine();
}

void EExceptionAbandonLecture::DeterminerMessageEtTitreSelonCause()
{
  // A silent cause leaves the title and message exactly as the raiser set them.
  if (FCause == TypeCauseAbandonLecture::ResterSilencieux)
    return;
  // A prepared cause keeps its texts only if there is a message: with a title alone, it goes on
  // and both are replaced by the general ones.
  if (FCause == TypeCauseAbandonLecture::CausePreRenseignee && !Message.empty())
    return;
  FTitre = std::string(NetException_RS_LectureImpossible);
  switch (FCause) {
    case TypeCauseAbandonLecture::BaseClientNonConsultable:
      FTitre = std::string(NetException_RS_ConsultationBaseClientImpossible);
      Message = std::string(NetException_RS_CertificatIntervenantSAV);
      break;
    case TypeCauseAbandonLecture::ServiceWebRGPDInjoignable:
      FTitre = std::string(NetException_RS_ConsultationBaseClientImpossible);
      Message = std::string(NetException_RS_ServiceWebRGPDInjoignable);
      break;
    default: Message = std::string(NetException_RS_LectureImpossibleRaisonInconnue); break;
  }
}

void EExceptionAbandonLectureVersionUlterieure::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EExceptionAbandonLecture::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireChaine(FURLSiteWeb);
  AFormateur->EcrireBooleen(FCommandeMAJ);
  AFormateur->EcrireBooleen(FEnConsult);
  AFormateur->EcrireChaine(FNomProduit);
  AFormateur->EcrireChaine(FVersionLue);
}

void EExceptionAbandonLectureVersionUlterieure::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EExceptionAbandonLecture::Deserialiser(AFormateur, AFormat);
  FURLSiteWeb = AFormateur->LireChaine();
  FCommandeMAJ = AFormateur->LireBooleen();
  FEnConsult = AFormateur->LireBooleen();
  FNomProduit = AFormateur->LireChaine();
  FVersionLue = AFormateur->LireChaine();
}

// Unlike the parent, this ignores FCause and replaces whatever title and message were there.
void EExceptionAbandonLectureVersionUlterieure::DeterminerMessageEtTitreSelonCause()
{
  FTitre = Format(FEnConsult ? NetException_RS_MAJConsult : NetException_RS_MAJ, {FNomProduit});
  std::string LMessage = std::string(NetException_RS_VersionUlterieure) + " " + FVersionLue;
  // The message is a format: a '%' of the version or of the product must stay a '%'.
  std::string LEchappe;
  // A version "7%b" becomes "7%%b" here, and the Format call below turns it back into "7%b".
  // Unescaped, its '%' would be taken for a placeholder.
  for (char c : LMessage)
    LEchappe += c == '%' ? std::string("%%") : std::string(1, c);
  if (FCommandeMAJ)
    Message = Format(LEchappe + " (%s > %s)", {std::string(NetException_RS_MenusAide), std::string(NetException_RS_MenuMiseAJour)});
  else
    Message = Format(LEchappe + " (<a href=\"%0:s\">%0:s</a>)", {FURLSiteWeb});
}

// Four classes of the header are absent because they are not rebuilt by name: the two NetDonnee
// ones and the two article ones.
void DeclarerExceptionsNet()
{
  DeclarerClasse<EExceptionArretServeurNecessaire>();
  DeclarerClasse<EExceptionArretClientNecessaire>();
  DeclarerClasse<EExceptionNet>();
  DeclarerClasse<EExceptionAbandonUtilisateur>();
  DeclarerClasse<EExceptionLectureStream>();
  DeclarerClasse<EExceptionLectureFichier>();
  DeclarerClasse<EExceptionFormatFichierInconnu>();
  DeclarerClasse<EExceptionFichierManquant>();
  DeclarerClasse<EExceptionAbandonLecture>();
  DeclarerClasse<EExceptionAbandonLectureVersionUlterieure>();
  DeclarerClasse<EExceptionAbandonEcriture>();
  DeclarerClasse<EExceptionEcritureFichier>();
  DeclarerClasse<EExceptionEcritureFichierPhysique>();
  DeclarerClasse<EExceptionEcritureDisqueNonPret>();
  DeclarerClasse<EExceptionVerrouillageFichier>();
  DeclarerClasse<EExceptionControlePostLecture>();
  DeclarerClasse<EExceptionControlePreEcriture>();
  DeclarerClasse<EExceptionAbandonPourRecuperationBackup>();
}
