#pragma once
// The failures of the database layer. They carry a result, travel in remote answers and are
// raised again on the receiving side by their own class; the console mostly receives them, and
// the table stream raises a few itself.
//
//   throw EExceptionLectureFichier(IPtr<IResultat>(Creer<TErreur>("Fichier tronqué")));
//   EExceptionAbandonLecture E(TypeCauseAbandonLecture::BaseClientNonConsultable);
//   E.DeterminerMessageEtTitreSelonCause();   // the French title and message of the cause

#include <cstdint>
#include <string>

#include "CommunProduits/Serialisation/Erreur.h"
#include "CommunProduits/Serialisation/I_Interlocuteur.h"  // IArretCommunicationNecessaire
#include "CommunProduits/Serialisation/Resultat.h"

VN_RESOURCESTRING(NetException_RS_LectureImpossible, "Lecture de la base impossible");
VN_RESOURCESTRING(NetException_RS_LectureImpossibleRaisonInconnue, "Lecture de ce fichier de données impossible !");
VN_RESOURCESTRING(NetException_RS_ConsultationBaseClientImpossible, "Consultation de la base client impossible !");
VN_RESOURCESTRING(NetException_RS_CertificatIntervenantSAV,
                  "Il vous manque le certificat \"Intervenant SAV\" pour lire des bases client !!!");
VN_RESOURCESTRING(NetException_RS_ServiceWebRGPDInjoignable, "Service Web RGPD injoignable");
VN_RESOURCESTRING(NetException_RS_MAJConsult, "Mettez à jour votre version de consultation de %s !");
VN_RESOURCESTRING(NetException_RS_MAJ, "Mettez à jour %s !");
VN_RESOURCESTRING(NetException_RS_VersionUlterieure, "Pour pouvoir ouvrir cette base, vous devez installer la dernière version de");
VN_RESOURCESTRING(NetException_RS_MenusAide, "Assistance");
VN_RESOURCESTRING(NetException_RS_MenuMiseAJour, "Mise à jour...");

// Travels as its ordinal; the missing ordinals are reserved.
enum class TypeCauseAbandonLecture : int32_t {
  PasDErreur = 0,
  VersionUlterieure = 3,
  ResterSilencieux = 9,
  CausePreRenseignee = 10,
  BaseClientNonConsultable = 11,
  ServiceWebRGPDInjoignable = 12,
  ErreurInconnue = 13,
};

class EExceptionNet : public EResultat
{
  VN_EXCEPTION_SERIALISABLE(EExceptionNet, EResultat)
};

// A failure of the database layer whose result is an error of the given text.
template <class E>
E ExceptionNetAvecErreur(const std::string& ATexte)
{
  return E(IPtr<IResultat>(IPtr<IErreur>(Creer<TErreur>(ATexte))));
}

#define VN_EXCEPTION_NET(Classe, Parent)      \
  class Classe : public Parent                \
  {                                           \
    VN_EXCEPTION_SERIALISABLE(Classe, Parent) \
  }

VN_EXCEPTION_NET(EExceptionAbandonUtilisateur, EExceptionNet);
VN_EXCEPTION_NET(EExceptionLectureStream, EExceptionNet);
VN_EXCEPTION_NET(EExceptionLectureFichier, EExceptionNet);
VN_EXCEPTION_NET(EExceptionFormatFichierInconnu, EExceptionNet);
VN_EXCEPTION_NET(EExceptionFichierManquant, EExceptionNet);
VN_EXCEPTION_NET(EExceptionAbandonEcriture, EExceptionNet);
VN_EXCEPTION_NET(EExceptionEcritureFichier, EExceptionNet);
VN_EXCEPTION_NET(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier);
VN_EXCEPTION_NET(EExceptionEcritureDisqueNonPret, EExceptionEcritureFichier);
VN_EXCEPTION_NET(EExceptionVerrouillageFichier, EExceptionNet);
VN_EXCEPTION_NET(EExceptionControlePostLecture, EExceptionNet);
VN_EXCEPTION_NET(EExceptionControlePreEcriture, EExceptionNet);
// Raised by the database data and the table stream, never rebuilt by name.
VN_EXCEPTION_NET(EExceptionSerializationNetDonnee, EExceptionNet);
VN_EXCEPTION_NET(EExceptionDeserializationNetDonnee, EExceptionNet);
VN_EXCEPTION_NET(EExceptionSerialisationArticle, EExceptionNet);
VN_EXCEPTION_NET(EExceptionDeserialisationArticle, EExceptionNet);

// The backup file name stays on the raising side.
class EExceptionAbandonPourRecuperationBackup : public EExceptionNet
{
  VN_EXCEPTION_SERIALISABLE(EExceptionAbandonPourRecuperationBackup, EExceptionNet)
public:
  std::string FNomFichierBackup;
};

class EExceptionArretServeurNecessaire : public EExceptionNet, public IArretCommunicationNecessaire
{
  VN_CLASSE(EExceptionArretServeurNecessaire, EExceptionNet, IArretCommunicationNecessaire)
public:
  using EExceptionNet::EExceptionNet;
  [[noreturn]] void Lever() const override { throw *this; }
  std::exception_ptr CommeExceptionPtr() const override { return std::make_exception_ptr(*this); }
};

class EExceptionArretClientNecessaire : public EExceptionNet, public IArretCommunicationNecessaire
{
  VN_CLASSE(EExceptionArretClientNecessaire, EExceptionNet, IArretCommunicationNecessaire)
public:
  using EExceptionNet::EExceptionNet;
  [[noreturn]] void Lever() const override { throw *this; }
  std::exception_ptr CommeExceptionPtr() const override { return std::make_exception_ptr(*this); }
};

// A read given up for a cause; the title and message come from the cause unless the raiser
// gave them.
class EExceptionAbandonLecture : public EExceptionNet
{
  VN_EXCEPTION_SERIALISABLE(EExceptionAbandonLecture, EExceptionNet)
public:
  explicit EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, std::string ATitre = {}, std::string AMessage = {})
      : FCause(ACause), FTitre(std::move(ATitre))
  {
    Message = std::move(AMessage);
  }

  // After the result part: the cause as its ordinal, then the title.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  virtual void DeterminerMessageEtTitreSelonCause();

  TypeCauseAbandonLecture FCause = TypeCauseAbandonLecture::PasDErreur;
  std::string FTitre;
};

// The database was written by a later version of the product.
class EExceptionAbandonLectureVersionUlterieure : public EExceptionAbandonLecture
{
  VN_EXCEPTION_SERIALISABLE(EExceptionAbandonLectureVersionUlterieure, EExceptionAbandonLecture)
public:
  EExceptionAbandonLectureVersionUlterieure() : EExceptionAbandonLecture(TypeCauseAbandonLecture::VersionUlterieure) {}

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // Asks for an update of the product: the update menu's path when the update command exists,
  // else a link to the web site.
  void DeterminerMessageEtTitreSelonCause() override;

  std::string FURLSiteWeb;
  bool FCommandeMAJ = false;
  bool FEnConsult = false;
  std::string FNomProduit;
  std::string FVersionLue;
};

// Start-up: the classes rebuilt by name, in the order the peers expect.
void DeclarerExceptionsNet();
