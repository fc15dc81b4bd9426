#pragma once
// The two places of this machine's mail settings: the user's registry key, and the section pair
// "ConfigSMTP" / "InfoExpediteur" of the shared settings file "Config.xcfg" (other programs of
// the maker read the same sections, so their stored forms are fixed).
//
//   IPtr<IStrategieConfigSmtp> LStrategie(Creer<TStrategieConfigSMTPXCFG>(nullptr, LIdentite, LDossiers, LListe));
//   TypeConfigSmtp LConfig = LStrategie->Lire();   // defaults, not confirmed, when nothing is stored
//
// Before its own key holds anything, the registry strategy asks the mail accounts that other mail
// programs of the machine keep (ISourceComptesMessagerieSysteme): a new installation then starts
// from them, not confirmed. This system knows of no such program, so the source finds nothing.

#include <functional>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Messagerie/I_StrategiesParametresSMTP.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/ListePersistanceParametresApplicatif.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(StrategiesParametresSMTP_RS_ErreurEcriture_S,
                  "Erreur lors de l'écriture du fichier stockant les paramètres SMTP.\r\n\r\nVeuillez vérifier que vous avez les droits "
                  "nécessaires sur le répertoire :\r\n%s");

inline constexpr const char* ClefParametresSmtp = "\\Software\\Varneth\\Parametres SMTP";
inline constexpr const char* NomFichierParametresMessagerie = "Config.xcfg";
inline constexpr const char* DossierParametresMessagerie = "Commun";
inline constexpr const char* SectionConfigSmtp = "ConfigSMTP";
inline constexpr const char* SectionInfoExpediteur = "InfoExpediteur";
// Written by older programs for both.
inline constexpr const char* SectionParametresSmtpAncienne = "ParametresSMTP";
inline constexpr int32_t VersionSectionsMessagerie = 1;

// The mail accounts of the machine's other mail programs. Each answer starts from the defaults
// and leaves Confirmes false; false when the source has nothing.
struct ISourceComptesMessagerieSysteme : IInterface
{
  VN_IID(ISourceComptesMessagerieSysteme, "{0F3B6C52-8E1D-4A7B-9C24-6D5E1A8F3B90}");
  virtual bool LireConfigSmtp(TypeConfigSmtp& AConfig) = 0;
  virtual bool LireInfoExpediteur(TypeInfoExpediteurSmtp& AInfo) = 0;
};

class TSourceComptesMessagerieSystemeAbsente : public TObjetInterfacable, public ISourceComptesMessagerieSysteme
{
  VN_CLASSE(TSourceComptesMessagerieSystemeAbsente, TObjetInterfacable, ISourceComptesMessagerieSysteme)
public:
  bool LireConfigSmtp(TypeConfigSmtp&) override { return false; }
  bool LireInfoExpediteur(TypeInfoExpediteurSmtp&) override { return false; }
};

class TStrategieConfigSmtpRegistre : public TObjetInterfacable, public IStrategieConfigSmtp
{
  VN_CLASSE(TStrategieConfigSmtpRegistre, TObjetInterfacable, IStrategieConfigSmtp)
public:
  // Nil: the source that finds nothing.
  explicit TStrategieConfigSmtpRegistre(IPtr<ISourceComptesMessagerieSysteme> ASource = nullptr);
  TypeConfigSmtp Lire() override;
  // Raises ERegistryException when the key cannot be opened or a value cannot be written.
  void Ecrire(const TypeConfigSmtp& AConfig) override;

private:
  IPtr<ISourceComptesMessagerieSysteme> FSource;
};

class TStrategieComptesExpediteurRegistre : public TObjetInterfacable, public IStrategieComptesExpediteur
{
  VN_CLASSE(TStrategieComptesExpediteurRegistre, TObjetInterfacable, IStrategieComptesExpediteur)
public:
  explicit TStrategieComptesExpediteurRegistre(IPtr<ISourceComptesMessagerieSysteme> ASource = nullptr);
  TypeComptesExpediteur Lire() override;
  void Ecrire(const TypeComptesExpediteur& AComptes) override;

private:
  IPtr<ISourceComptesMessagerieSysteme> FSource;
};

// The settings file is opened again for each operation: other programs change it meanwhile.
class TStrategieParametresMessagerieXCFG : public TObjetInterfacable
{
  VN_CLASSE(TStrategieParametresMessagerieXCFG, TObjetInterfacable)
public:
  TStrategieParametresMessagerieXCFG(IPtr<IInfosPorteeStockageParametresMessagerie> APortee, IPtr<IInformationApplication> AInformation,
                                     IPtr<IDossierSpecial> ADossierSpecial, IPtr<IListePersistanceParametresApplicatif> AListe);

protected:
  // Nil when there is none (shared settings and no application-level document).
  IPtr<IPersistanceParametresApplicatif> Document();
  // The section, else the older one; nullptr when neither is there.
  static xmlNode* Section(const IPtr<IPersistanceParametresApplicatif>& ADocument, const char* ANom);
  // Raises Exception StrategiesParametresSMTP_RS_ErreurEcriture_S when the file was not saved, whether
  // the document declined or the system refused the write.
  void Ecrire(const char* ASection, const std::function<void(xmlNode*)>& AEcriture);

private:
  IPtr<IInfosPorteeStockageParametresMessagerie> FPortee;
  IPtr<IInformationApplication> FInformation;
  IPtr<IDossierSpecial> FDossierSpecial;
  IPtr<IListePersistanceParametresApplicatif> FListe;
};

class TStrategieConfigSMTPXCFG : public TStrategieParametresMessagerieXCFG, public IStrategieConfigSmtp
{
  VN_CLASSE(TStrategieConfigSMTPXCFG, TStrategieParametresMessagerieXCFG, IStrategieConfigSmtp)
public:
  using TStrategieParametresMessagerieXCFG::TStrategieParametresMessagerieXCFG;
  TypeConfigSmtp Lire() override;
  void Ecrire(const TypeConfigSmtp& AConfig) override;
};

class TStrategieComptesExpediteurXCFG : public TStrategieParametresMessagerieXCFG, public IStrategieComptesExpediteur
{
  VN_CLASSE(TStrategieComptesExpediteurXCFG, TStrategieParametresMessagerieXCFG, IStrategieComptesExpediteur)
public:
  using TStrategieParametresMessagerieXCFG::TStrategieParametresMessagerieXCFG;
  TypeComptesExpediteur Lire() override;
  void Ecrire(const TypeComptesExpediteur& AComptes) override;
};
