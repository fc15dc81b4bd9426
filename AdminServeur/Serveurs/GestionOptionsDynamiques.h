#pragma once
// The dynamic options of a managed server: option sets that the server describes in XML, that
// the console edits with its option editor and sends back. The server's XML has one child of
// the root per set, named by its attribute "nom"; the console writes the root "root" and one
// "optionsdyn" child per set.
//
//   std::unique_ptr<TGestionOptionsDynamiques, TDestructeurObjet> LOptions(LServeur->CreerGestionOptionsDynamiques());
//   LOptions->ChargerOptionsServeur();   // raises when the server's options cannot be read
//
// When the server's options cannot be read, nothing is edited: the editor would show defaults,
// and confirming them would overwrite every option of the server.

#include <memory>
#include <string>
#include <vector>

#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Objet.h"
#include "Plateforme/Xml/Xml.h"

VN_RESOURCESTRING(GestionOptionsDynamiques_RS_TitreEditeur, "Options dynamique du serveur");
VN_RESOURCESTRING(GestionOptionsDynamiques_RS_OptionsIllisibles_S, "Les options du serveur n'ont pas pu être lues : %s");
VN_RESOURCESTRING(GestionOptionsDynamiques_RS_OptionsAbsentes, "Le serveur n'a décrit aucune option.");

class TGestionServeurAdministre;

// A named option set, as the option sets of the settings subsystem offer it.
class TJeuOptionsDynamiques : public TObject
{
  VN_CLASSE(TJeuOptionsDynamiques, TObject)
public:
  virtual std::string GetNom() const = 0;
  virtual void LireXML(xmlNode* ANoeud) = 0;
  virtual void EcrireXML(xmlNode* ANoeud) const = 0;
};

// The option editor of the settings subsystem: true when the user confirmed.
struct IEditeurOptionsDynamiques : IInterface
{
  VN_IID(IEditeurOptionsDynamiques, "{C035CFD0-3911-4910-AB56-B2B014763444}");
  virtual bool Editer(const std::string& ATitre, const std::vector<TJeuOptionsDynamiques*>& AOptions,
                      std::vector<std::string>& AOptionsASauvegarder, std::vector<std::string>& AFichiersOptionsASupprimer) = 0;
};

class TGestionOptionsDynamiques : public TObject
{
  VN_CLASSE(TGestionOptionsDynamiques, TObject)
public:
  // Takes the option sets; the editor is that of the extension registry when nil.
  TGestionOptionsDynamiques(TGestionServeurAdministre* AServeur, std::vector<TJeuOptionsDynamiques*> AOptions,
                            IPtr<IEditeurOptionsDynamiques> AEditeur = nullptr);
  ~TGestionOptionsDynamiques() override;

  // Reads the server's options, lets the user edit them and sends back what was confirmed.
  void ChargerOptionsServeur();

  const std::vector<TJeuOptionsDynamiques*>& GetOptions() const { return FOptionsWrapper; }
  // The console's XML of the sets.
  std::string EcrireOptionsXML() const;
  // Hands each element of the root to the first set of its name; raises when the text is not
  // an options document.
  void LireOptionsXML(const std::string& AFluxXML);

private:
  std::vector<TJeuOptionsDynamiques*> FOptionsWrapper;  // owned
  TGestionServeurAdministre* FGestionServeurAdministre;  // weak: the caller holds the server
  IPtr<IEditeurOptionsDynamiques> FEditeur;
};
