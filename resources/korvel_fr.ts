<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>NamedResources</name>
    <message>
        <source>Inicio del sistema</source>
        <translation>Démarrage du système</translation>
    </message>
    <message>
        <source>Se ha generado un Reset de soft</source>
        <translation>Un réarmement logiciel a été généré</translation>
    </message>
    <message>
        <source>Error 0x01</source>
        <translation>Erreur 0x01</translation>
    </message>
    <message>
        <source>Error 0x02</source>
        <translation>Erreur 0x02</translation>
    </message>
    <message>
        <source>Fallo de hard</source>
        <translation>Défaut matériel</translation>
    </message>
    <message>
        <source>Grabando los parámetros en la Flash</source>
        <translation>Écriture des paramètres en Flash</translation>
    </message>
    <message>
        <source>Leyendo los parámetros de la Flash</source>
        <translation>Lecture des paramètres de la Flash</translation>
    </message>
    <message>
        <source>Test periódico</source>
        <translation>Test périodique</translation>
    </message>
    <message>
        <source>Se añade envio a la CRA: </source>
        <translation>Envoi au télésurveilleur ajouté : </translation>
    </message>
    <message>
        <source>Se añade envio al servidor:</source>
        <translation>Envoi au serveur ajouté :</translation>
    </message>
    <message>
        <source>Se añade envio de e-mail: </source>
        <translation>Envoi d'e-mail ajouté : </translation>
    </message>
    <message>
        <source>Se añade envio de SMS: </source>
        <translation>Envoi de SMS ajouté : </translation>
    </message>
    <message>
        <source>Error al actualizar el tiempo del servidor</source>
        <translation>Erreur de mise à jour de l'heure du serveur</translation>
    </message>
    <message>
        <source>Tiempo del servidor actualizado</source>
        <translation>Heure du serveur mise à jour</translation>
    </message>
    <message>
        <source>Comando enviado</source>
        <translation>Commande envoyée</translation>
    </message>
    <message>
        <source>COM no inicializado</source>
        <translation>COM non initialisé</translation>
    </message>
    <message>
        <source>COM inicializado</source>
        <translation>COM initialisé</translation>
    </message>
    <message>
        <source>Envia Hexa por COM: </source>
        <translation>Envoi Hexa par COM : </translation>
    </message>
    <message>
        <source>Envia String por COM: </source>
        <translation>Envoi String par COM : </translation>
    </message>
    <message>
        <source>Módulo GPRS no inicializado</source>
        <translation>Module GPRS non initialisé</translation>
    </message>
    <message>
        <source>Módulo GPRS inicializado</source>
        <translation>Module GPRS initialisé</translation>
    </message>
    <message>
        <source>Se enciende el módulo GPRS</source>
        <translation>Mise sous tension du module GPRS</translation>
    </message>
    <message>
        <source>Se apaga el módulo GPRS</source>
        <translation>Mise hors tension du module GPRS</translation>
    </message>
    <message>
        <source>Envío por GPRS: </source>
        <translation>Envoi par GPRS : </translation>
    </message>
    <message>
        <source>SRING recibido</source>
        <translation>SRING reçu</translation>
    </message>
    <message>
        <source>Recibido por GPRS: </source>
        <translation>Reçu par GPRS : </translation>
    </message>
    <message>
        <source>GPRS: No se puede resolver el DNS</source>
        <translation>GPRS : Impossible de résoudre le DNS</translation>
    </message>
    <message>
        <source>GPRS: Socket abierto demasiado tiempo</source>
        <translation>GPRS : Socket ouvert trop longtemps</translation>
    </message>
    <message>
        <source>GPRS: Error de socket</source>
        <translation>GPRS : Erreur de socket</translation>
    </message>
    <message>
        <source>Error al actualizar el tiempo del GPRS</source>
        <translation>Erreur de mise à jour de l'heure GPRS</translation>
    </message>
    <message>
        <source>Tiempo del GPRS actualizado</source>
        <translation>Heure GPRS mise à jour</translation>
    </message>
    <message>
        <source>Módulo GPRS detectado</source>
        <translation>Module GPRS détecté</translation>
    </message>
    <message>
        <source>Falta el PIN</source>
        <translation>PIN manquant</translation>
    </message>
    <message>
        <source>Buscando la SIM</source>
        <translation>Recherche de la SIM</translation>
    </message>
    <message>
        <source>SIM y PIN correctos</source>
        <translation>SIM et PIN corrects</translation>
    </message>
    <message>
        <source>Módulo GPRS preparado</source>
        <translation>Module GPRS prêt</translation>
    </message>
    <message>
        <source>Conexión GPRS creada</source>
        <translation>Connexion GPRS établie</translation>
    </message>
    <message>
        <source>GPRS: Envío a la CRA (borrado): </source>
        <translation>GPRS : Envoi au télésurveilleur (effacé) : </translation>
    </message>
    <message>
        <source>GPRS: Envío a la CRA: </source>
        <translation>GPRS : Envoi au télésurveilleur : </translation>
    </message>
    <message>
        <source>GPRS: E-mail enviado: </source>
        <translation>GPRS : E-mail envoyé : </translation>
    </message>
    <message>
        <source>GPRS: E-mail enviado (borrado):</source>
        <translation>GPRS : E-mail envoyé (effacé) :</translation>
    </message>
    <message>
        <source>GPRS: SMS enviado: </source>
        <translation>GPRS : SMS envoyé : </translation>
    </message>
    <message>
        <source>GPRS: SMS enviado (borrado):</source>
        <translation>GPRS : SMS envoyé (effacé) :</translation>
    </message>
    <message>
        <source>GPRS: SMS recibido</source>
        <translation>GPRS : SMS reçu</translation>
    </message>
    <message>
        <source>GPRS: Entrada en bidireccional con la Central</source>
        <translation>GPRS : Entrée en bidirectionnel avec la centrale</translation>
    </message>
    <message>
        <source>GPRS: Salida de bidireccional con la Central</source>
        <translation>GPRS : Sortie du bidirectionnel avec la centrale</translation>
    </message>
    <message>
        <source>Ethernet desactivado</source>
        <translation>Ethernet désactivé</translation>
    </message>
    <message>
        <source>Ethernet activado</source>
        <translation>Ethernet activé</translation>
    </message>
    <message>
        <source>ADSL: LinkDown</source>
        <translation>ADSL : LinkDown</translation>
    </message>
    <message>
        <source>ADSL: LinkUp</source>
        <translation>ADSL : LinkUp</translation>
    </message>
    <message>
        <source>ADSL: 10 MBit/Full</source>
        <translation>ADSL : 10 MBit/Full</translation>
    </message>
    <message>
        <source>ADSL: Error de negociación</source>
        <translation>ADSL : Erreur de négociation</translation>
    </message>
    <message>
        <source>ADSL: DhcpAddress</source>
        <translation>ADSL : DhcpAddress</translation>
    </message>
    <message>
        <source>ADSL: Respuesta recibida de la CRA: </source>
        <translation>ADSL : Réponse reçue du télésurveilleur : </translation>
    </message>
    <message>
        <source>ADSL: Socket abierto a la CRA</source>
        <translation>ADSL : Socket ouvert vers le télésurveilleur</translation>
    </message>
    <message>
        <source>ADSL: Socket cerrado a la CRA</source>
        <translation>ADSL : Socket fermé vers le télésurveilleur</translation>
    </message>
    <message>
        <source>ADSL: Resolviendo DNS...</source>
        <translation>ADSL : Résolution DNS...</translation>
    </message>
    <message>
        <source>ADSL: Envío a la CRA (borrado): </source>
        <translation>ADSL : Envoi au télésurveilleur (effacé) : </translation>
    </message>
    <message>
        <source>ADSL: Envío a la CRA: </source>
        <translation>ADSL : Envoi au télésurveilleur : </translation>
    </message>
    <message>
        <source>ADSL: Inicio de la conexión con el servidor</source>
        <translation>ADSL : Début de la connexion au serveur</translation>
    </message>
    <message>
        <source>ADSL: Conectado a la red</source>
        <translation>ADSL : Connecté au réseau</translation>
    </message>
    <message>
        <source>ADSL: Conectado al servidor</source>
        <translation>ADSL : Connecté au serveur</translation>
    </message>
    <message>
        <source>ADSL: Suscrito al servidor</source>
        <translation>ADSL : Abonné au serveur</translation>
    </message>
    <message>
        <source>ADSL: Error de conexión con el servidor</source>
        <translation>ADSL : Erreur de connexion au serveur</translation>
    </message>
    <message>
        <source>ADSL: Error de conexión a la red</source>
        <translation>ADSL : Erreur de connexion au réseau</translation>
    </message>
    <message>
        <source>ADSL: Error de respuesta del servidor</source>
        <translation>ADSL : Erreur de réponse du serveur</translation>
    </message>
    <message>
        <source>ADSL: Envío al servidor</source>
        <translation>ADSL : Envoi au serveur</translation>
    </message>
    <message>
        <source>ADSL: Envío de e-mail (borrado): </source>
        <translation>ADSL : Envoi d'e-mail (effacé) : </translation>
    </message>
    <message>
        <source>ADSL: Envío de e-mail: </source>
        <translation>ADSL : Envoi d'e-mail : </translation>
    </message>
    <message>
        <source>ADSL: Entrada en bidireccional con la Central</source>
        <translation>ADSL : Entrée en bidirectionnel avec la centrale</translation>
    </message>
    <message>
        <source>ADSL: Salida de bidireccional con la Central</source>
        <translation>ADSL : Sortie du bidirectionnel avec la centrale</translation>
    </message>
    <message>
        <source>E/S no inicializadas</source>
        <translation>E/S non initialisées</translation>
    </message>
    <message>
        <source>E/S inicializadas</source>
        <translation>E/S initialisées</translation>
    </message>
    <message>
        <source>Entrada disparada: </source>
        <translation>Entrée déclenchée : </translation>
    </message>
    <message>
        <source>Entrada restaurada: </source>
        <translation>Entrée rétablie : </translation>
    </message>
    <message>
        <source>Salida disparada: </source>
        <translation>Sortie déclenchée : </translation>
    </message>
    <message>
        <source>Salida restaurada: </source>
        <translation>Sortie rétablie : </translation>
    </message>
    <message>
        <source>No se permite modificar la salida: </source>
        <translation>Modification de la sortie non autorisée : </translation>
    </message>
    <message>
        <source>Pérdida de </source>
        <translation>Perte de </translation>
    </message>
    <message>
        <source>Recuperado </source>
        <translation>Rétabli </translation>
    </message>
    <message>
        <source>Tamper disparado</source>
        <translation>Autoprotection déclenchée</translation>
    </message>
    <message>
        <source>Alimentación recuperada</source>
        <translation>Alimentation rétablie</translation>
    </message>
    <message>
        <source>Alimentación baja</source>
        <translation>Alimentation faible</translation>
    </message>
    <message>
        <source>Tamper restaurado</source>
        <translation>Autoprotection rétablie</translation>
    </message>
    <message>
        <source>Se ha perdido la comuniación con la Central</source>
        <translation>Communication avec la centrale perdue</translation>
    </message>
    <message>
        <source>ERROR de Checksum</source>
        <translation>ERREUR de checksum</translation>
    </message>
    <message>
        <source>La Central responde</source>
        <translation>La centrale répond</translation>
    </message>
    <message>
        <source>Datos recibidos: </source>
        <translation>Données reçues : </translation>
    </message>
    <message>
        <source>Envia comando a la Central: </source>
        <translation>Envoi de commande à la centrale : </translation>
    </message>
    <message>
        <source>Comando de Telecontrol: </source>
        <translation>Commande de télécommande : </translation>
    </message>
    <message>
        <source>Pérdida de comunicación con la Central</source>
        <translation>Perte de communication avec la centrale</translation>
    </message>
    <message>
        <source>Recuperación de comunicación con la Central</source>
        <translation>Rétablissement de la communication avec la centrale</translation>
    </message>
    <message>
        <source>ERROR de cheksum</source>
        <translation>ERREUR de checksum</translation>
    </message>
    <message>
        <source>Recibido de la Central: </source>
        <translation>Reçu de la centrale : </translation>
    </message>
    <message>
        <source>Bireccional recibido de la Central: </source>
        <translation>Bidirectionnel reçu de la centrale : </translation>
    </message>
    <message>
        <source>paso a Pruebas z.</source>
        <translation>passage en essai z.</translation>
    </message>
    <message>
        <source>fin de pruebas z.</source>
        <translation>fin d'essai z.</translation>
    </message>
    <message>
        <source>paso a Alarma z.</source>
        <translation>passage en alarme z.</translation>
    </message>
    <message>
        <source>fin de alarma z.</source>
        <translation>fin d'alarme z.</translation>
    </message>
    <message>
        <source>paso a Averia z.</source>
        <translation>passage en dérangement z.</translation>
    </message>
    <message>
        <source>fin de averia z.</source>
        <translation>fin de dérangement z.</translation>
    </message>
    <message>
        <source>paso a Desconexion z.</source>
        <translation>passage hors service z.</translation>
    </message>
    <message>
        <source>fin de desconexion z.</source>
        <translation>fin de mise hors service z.</translation>
    </message>
    <message>
        <source>Fallo de comunicación entre interface y Central</source>
        <translation>Défaut de communication entre interface et centrale</translation>
    </message>
    <message>
        <source>Recuperación de comunicación entre interface y Central</source>
        <translation>Rétablissement de la communication entre interface et centrale</translation>
    </message>
    <message>
        <source>Envía comando de usuario a la Central</source>
        <translation>Envoi de commande utilisateur à la centrale</translation>
    </message>
    <message>
        <source>Recibido de Central:</source>
        <translation>Reçu de la centrale :</translation>
    </message>
    <message>
        <source>Sin comunicación con la Central</source>
        <translation>Pas de communication avec la centrale</translation>
    </message>
    <message>
        <source>Respuesta Central</source>
        <translation>Réponse centrale</translation>
    </message>
    <message>
        <source>Checksum ERROR</source>
        <translation>ERREUR checksum</translation>
    </message>
    <message>
        <source>Paso a Alarma Detector z.</source>
        <translation>Passage en alarme détecteur z.</translation>
    </message>
    <message>
        <source>Fin de alarma Detector z.</source>
        <translation>Fin d'alarme détecteur z.</translation>
    </message>
    <message>
        <source>Paso a Alarma Pulsador z.</source>
        <translation>Passage en alarme déclencheur z.</translation>
    </message>
    <message>
        <source>Fin de alarma Pulsador z.</source>
        <translation>Fin d'alarme déclencheur z.</translation>
    </message>
    <message>
        <source>Paso a Averia z.</source>
        <translation>Passage en dérangement z.</translation>
    </message>
    <message>
        <source>Fin de averia z.</source>
        <translation>Fin de dérangement z.</translation>
    </message>
    <message>
        <source>Paso a Desconexion z.</source>
        <translation>Passage hors service z.</translation>
    </message>
    <message>
        <source>Fin de desconexion z.</source>
        <translation>Fin de mise hors service z.</translation>
    </message>
    <message>
        <source>Paso a Pruebas z.</source>
        <translation>Passage en essai z.</translation>
    </message>
    <message>
        <source>Fin de pruebas z.</source>
        <translation>Fin d'essai z.</translation>
    </message>
    <message>
        <source>Paso a Alarma en Pruebas z.</source>
        <translation>Passage en alarme en essai z.</translation>
    </message>
    <message>
        <source>Fin de alarma en Pruebas z.</source>
        <translation>Fin d'alarme en essai z.</translation>
    </message>
    <message>
        <source>Fallo 220V</source>
        <translation>Défaut 220V</translation>
    </message>
    <message>
        <source>Recuperado 220V</source>
        <translation>220V rétabli</translation>
    </message>
    <message>
        <source>Fallo Bateria</source>
        <translation>Défaut batterie</translation>
    </message>
    <message>
        <source>Recuperado Bateria</source>
        <translation>Batterie rétablie</translation>
    </message>
    <message>
        <source>Alarma sensor</source>
        <translation>Alarme capteur</translation>
    </message>
    <message>
        <source>Alarma técnica</source>
        <translation>Alarme technique</translation>
    </message>
    <message>
        <source>Alarma detector Esclavo</source>
        <translation>Alarme détecteur esclave</translation>
    </message>
    <message>
        <source>Alarma temperatura</source>
        <translation>Alarme température</translation>
    </message>
    <message>
        <source>Alarma humo</source>
        <translation>Alarme fumée</translation>
    </message>
    <message>
        <source>Alarma pulsador Esclavo</source>
        <translation>Alarme déclencheur esclave</translation>
    </message>
    <message>
        <source>Alarma pulsador (Call Point)</source>
        <translation>Alarme déclencheur (Call Point)</translation>
    </message>
    <message>
        <source>Alarma pulsador Exterior</source>
        <translation>Alarme déclencheur extérieur</translation>
    </message>
    <message>
        <source>Alarma prueba incendio</source>
        <translation>Alarme essai incendie</translation>
    </message>
    <message>
        <source>Alarma prueba no configurado</source>
        <translation>Alarme essai non configuré</translation>
    </message>
    <message>
        <source>Avería comunicación repetidora</source>
        <translation>Dérangement comm. répétiteur</translation>
    </message>
    <message>
        <source>Avería comunicación central</source>
        <translation>Dérangement comm. centrale</translation>
    </message>
    <message>
        <source>Avería comunicación controladora</source>
        <translation>Dérangement comm. contrôleur</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo 'Remote'</source>
        <translation>Dérangement comm. module 'Remote'</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo CID</source>
        <translation>Dérangement comm. module CID</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo Red2</source>
        <translation>Dérangement comm. module Red2</translation>
    </message>
    <message>
        <source>Avería cargador baterías</source>
        <translation>Dérangement chargeur batteries</translation>
    </message>
    <message>
        <source>Avería batería averiada</source>
        <translation>Dérangement batterie défectueuse</translation>
    </message>
    <message>
        <source>Avería sin batería</source>
        <translation>Dérangement sans batterie</translation>
    </message>
    <message>
        <source>Avería batería descargada</source>
        <translation>Dérangement batterie déchargée</translation>
    </message>
    <message>
        <source>Avería batería sobrecargada</source>
        <translation>Dérangement batterie surchargée</translation>
    </message>
    <message>
        <source>Avería baja tensión</source>
        <translation>Dérangement basse tension</translation>
    </message>
    <message>
        <source>Avería sobretensión</source>
        <translation>Dérangement surtension</translation>
    </message>
    <message>
        <source>Avería no alimentación</source>
        <translation>Dérangement pas d'alimentation</translation>
    </message>
    <message>
        <source>Avería salida 30v</source>
        <translation>Dérangement sortie 30v</translation>
    </message>
    <message>
        <source>Avería bucle cortocircuito</source>
        <translation>Dérangement boucle court-circuit</translation>
    </message>
    <message>
        <source>Avería sensor</source>
        <translation>Dérangement capteur</translation>
    </message>
    <message>
        <source>Avería suciedad</source>
        <translation>Dérangement encrassement</translation>
    </message>
    <message>
        <source>Avería bucle abierto</source>
        <translation>Dérangement boucle ouverte</translation>
    </message>
    <message>
        <source>Avería consumo bucle</source>
        <translation>Dérangement consommation boucle</translation>
    </message>
    <message>
        <source>Avería punto no contesta</source>
        <translation>Dérangement point ne répond pas</translation>
    </message>
    <message>
        <source>Avería KMAY cortocircuito</source>
        <translation>Dérangement KMAY court-circuit</translation>
    </message>
    <message>
        <source>Avería KMAY circuito abierto</source>
        <translation>Dérangement KMAY circuit ouvert</translation>
    </message>
    <message>
        <source>Avería MSTAY cortocircuito</source>
        <translation>Dérangement MSTAY court-circuit</translation>
    </message>
    <message>
        <source>Avería MSTAY circuito abierto</source>
        <translation>Dérangement MSTAY circuit ouvert</translation>
    </message>
    <message>
        <source>Avería técnica</source>
        <translation>Dérangement technique</translation>
    </message>
    <message>
        <source>Avería Relé linea abierta</source>
        <translation>Dérangement relais ligne ouverte</translation>
    </message>
    <message>
        <source>Avería Relé cortocircuito</source>
        <translation>Dérangement relais court-circuit</translation>
    </message>
    <message>
        <source>Avería Relé no activo</source>
        <translation>Dérangement relais non actif</translation>
    </message>
    <message>
        <source>Avería Relé 24V</source>
        <translation>Dérangement relais 24V</translation>
    </message>
    <message>
        <source> Punto Anulado</source>
        <translation> Point hors service</translation>
    </message>
    <message>
        <source> Zona anulada</source>
        <translation> Zone hors service</translation>
    </message>
    <message>
        <source>AVERIA EN LAZO</source>
        <translation>DÉRANGEMENT BOUCLE</translation>
    </message>
    <message>
        <source>AVERIA EN SIRENAS</source>
        <translation>DÉRANGEMENT SIRÈNES</translation>
    </message>
    <message>
        <source>AVERIA DE ALIMENTACION</source>
        <translation>DÉRANG. ALIMENTATION</translation>
    </message>
    <message>
        <source>AVERIA DERIV. A TIERRA</source>
        <translation>DÉRANG. DÉFAUT TERRE</translation>
    </message>
    <message>
        <source>AVERIA FUERA DE SERVICIO</source>
        <translation>DÉRANG. HORS SERVICE</translation>
    </message>
    <message>
        <source>AVERIA DE SISTEMA</source>
        <translation>DÉRANGEMENT SYSTÈME</translation>
    </message>
    <message>
        <source>AVERIA EN RS-485/232</source>
        <translation>DÉRANG. RS-485/232</translation>
    </message>
    <message>
        <source>ELEMENTO NO RESPONDE</source>
        <translation>ÉLÉMENT NE RÉPOND PAS</translation>
    </message>
    <message>
        <source>RESPUESTA DOBLE</source>
        <translation>RÉPONSE DOUBLE</translation>
    </message>
    <message>
        <source>TIPO CAMBIADO</source>
        <translation>TYPE MODIFIÉ</translation>
    </message>
    <message>
        <source>CORTE EN ...</source>
        <translation>COUPURE SUR ...</translation>
    </message>
    <message>
        <source>CRUCE EN ...</source>
        <translation>COURT-CIRCUIT SUR ...</translation>
    </message>
    <message>
        <source>ELEMENTO SUCIO</source>
        <translation>ÉLÉMENT ENCRASSÉ</translation>
    </message>
    <message>
        <source>ACTIVACIÓN MANUAL DE EVACUACIÓN</source>
        <translation>ACTIVATION MANUELLE ÉVACUATION</translation>
    </message>
    <message>
        <source>DISPARO DE SIRENAS MANUAL</source>
        <translation>DÉCLENCHEMENT MANUEL SIRÈNES</translation>
    </message>
    <message>
        <source>DESCONEXION DE ZONA</source>
        <translation>MISE HORS SERVICE ZONE</translation>
    </message>
    <message>
        <source>DESCONEXION DE RELES</source>
        <translation>MISE HORS SERVICE RELAIS</translation>
    </message>
    <message>
        <source>DESCONEXION DE SIRENAS</source>
        <translation>MISE HORS SERVICE SIRÈNES</translation>
    </message>
    <message>
        <source>DESCONEXION DE ELEMENTO</source>
        <translation>MISE HORS SERVICE ÉLÉMENT</translation>
    </message>
    <message>
        <source>    Enterado    </source>
        <translation>    Acquitté    </translation>
    </message>
    <message>
        <source>FALLO DE 24V EN MÓDULO</source>
        <translation>DÉFAUT 24V DANS MODULE</translation>
    </message>
    <message>
        <source>SEÑAL TÉCNICA</source>
        <translation>SIGNAL TECHNIQUE</translation>
    </message>
    <message>
        <source>BATERIA PRIMARIA (RADIO)</source>
        <translation>BATTERIE PRINCIPALE (RADIO)</translation>
    </message>
    <message>
        <source>BATERIA SECUNDARIA (RADIO)</source>
        <translation>BATTERIE SECONDAIRE (RADIO)</translation>
    </message>
    <message>
        <source>TAMPER ABIERTO (RADIO)</source>
        <translation>AUTOPROTECTION OUVERTE (RADIO)</translation>
    </message>
    <message>
        <source>ERROR FATAL (RADIO)</source>
        <translation>ERREUR FATALE (RADIO)</translation>
    </message>
    <message>
        <source>ERROR DE RADIOFRECUENCIA</source>
        <translation>ERREUR DE RADIOFRÉQUENCE</translation>
    </message>
</context>
<context>
    <name>Tx</name>
    <message>
        <source>SIN   CONEXION</source>
        <translation>SANS   CONNEXION</translation>
    </message>
    <message>
        <source>        Registrado por: </source>
        <translation>        Enregistré par: </translation>
    </message>
    <message>
        <source>        sin internet</source>
        <translation>        sans internet</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Cerrar sesión</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Programación</source>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>Leer el circuito</source>
        <translation>Lire le transmetteur</translation>
    </message>
    <message>
        <source>Programar el circuito</source>
        <translation>Programmer le transmetteur</translation>
    </message>
    <message>
        <source>Restaurar los valores de fábrica</source>
        <translation>Restaurer les valeurs d'usine</translation>
    </message>
    <message>
        <source>Importar datos de plantilla</source>
        <translation>Importer les données du modèle</translation>
    </message>
    <message>
        <source>Guardar plantilla</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Comunicación</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Remota</source>
        <translation>Distante</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>COMUNICACION REMOTA</source>
        <translation>LIAISON DISTANTE</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Prog</source>
        <translation>Prog</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Actual.</source>
        <translation>Mise à j.</translation>
    </message>
    <message>
        <source>Registro</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Error de conexión con el servidor<byte value="xd" /></source>
        <translation>Erreur de connexion au serveur<byte value="xd" /></translation>
    </message>
    <message>
        <source>Korvel Q7R2T CLOUD<byte value="xd" />
<byte value="xd" />
Ya hay una versión de este programa ejecutándose <byte value="xd" />
maximícelo desde la barra de tareas de Windows.<byte value="xd" />
<byte value="xd" />
</source>
        <translation>Korvel Q7R2T CLOUD<byte value="xd" />
<byte value="xd" />
Une version de ce programme est déjà en cours d'exécution <byte value="xd" />
agrandissez-la depuis la barre des tâches de Windows.<byte value="xd" />
<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Listado de teléfonos (*.txt)</source>
        <translation>Liste des téléphones (*.txt)</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Error de acceso a la base de datos: </source>
        <translation>Erreur d'accès à la base de données : </translation>
    </message>
    <message>
        <source>Sin conexión a internet no se puede leer el listado de teléfonos</source>
        <translation>Sans connexion internet, la liste des téléphones ne peut pas être lue</translation>
    </message>
    <message>
        <source>No se han podido guardar: </source>
        <translation>Non enregistrés : </translation>
    </message>
    <message>
        <source>No se han podido borrar: </source>
        <translation>Non supprimés : </translation>
    </message>
    <message>
        <source>Importar el listado de teléfonos</source>
        <translation>Importer la liste des téléphones</translation>
    </message>
    <message>
        <source>Fichero error</source>
        <translation>Erreur fichier</translation>
    </message>
    <message>
        <source><byte value="xd" />
<byte value="xd" />
Este fichero no es correcto</source>
        <translation><byte value="xd" />
<byte value="xd" />
Ce fichier n'est pas correct</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Teléfonos</source>
        <translation>Téléphones</translation>
    </message>
    <message>
        <source>Referencia </source>
        <translation>Référence </translation>
    </message>
    <message>
        <source>Habilita</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Botón</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Exportar el listado de teléfonos</source>
        <translation>Exporter la liste des téléphones</translation>
    </message>
    <message>
        <source>CONFIRMACION</source>
        <translation>CONFIRMATION</translation>
    </message>
    <message>
        <source>Este fichero ya existe, ¿desea sobreescribirlo?</source>
        <translation>Ce fichier existe déjà, voulez-vous l'écraser ?</translation>
    </message>
    <message>
        <source>     Sí    </source>
        <translation>    Oui    </translation>
    </message>
    <message>
        <source>    No    </source>
        <translation>    Non   </translation>
    </message>
    <message>
        <source>Una celda contiene ","</source>
        <translation>Une cellule contient ","</translation>
    </message>
    <message>
        <source>Sin conexión a internet no se puede leer el listado de usuarios</source>
        <translation>Sans connexion internet, la liste des utilisateurs ne peut pas être lue</translation>
    </message>
    <message>
        <source>Este email no existe</source>
        <translation>Cet e-mail n'existe pas</translation>
    </message>
    <message>
        <source>Selecciona</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>no se puede crear </source>
        <translation>impossible de créer </translation>
    </message>
    <message>
        <source>Abierta</source>
        <translation>Ouverte</translation>
    </message>
    <message>
        <source>Cerrada</source>
        <translation>Fermée</translation>
    </message>
    <message>
        <source>Orden de abrir</source>
        <translation>Ordre d'ouverture</translation>
    </message>
    <message>
        <source>Orden de cerrar</source>
        <translation>Ordre de fermeture</translation>
    </message>
    <message>
        <source>Abriendo</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Cerrando</source>
        <translation>Fermeture</translation>
    </message>
    <message>
        <source>Llamada recibida: abriendo puerta</source>
        <translation>Appel reçu : ouverture de la porte</translation>
    </message>
    <message>
        <source>Fuera del horario permitido</source>
        <translation>En dehors des horaires autorisés</translation>
    </message>
    <message>
        <source>Número no habilitado</source>
        <translation>Numéro non autorisé</translation>
    </message>
    <message>
        <source>Número no registrado</source>
        <translation>Numéro non enregistré</translation>
    </message>
    <message>
        <source>Orden dada a la Central</source>
        <translation>Ordre donné à la centrale incendie</translation>
    </message>
    <message>
        <source>Orden dada a las Salidas</source>
        <translation>Ordre donné aux sorties</translation>
    </message>
    <message>
        <source>Usuario fuera del horario permitido</source>
        <translation>Utilisateur hors des horaires autorisés</translation>
    </message>
    <message>
        <source>Usuario no habilitado</source>
        <translation>Utilisateur non autorisé</translation>
    </message>
    <message>
        <source>Usuario demasiado lejos</source>
        <translation>Utilisateur trop éloigné</translation>
    </message>
    <message>
        <source>Posición del usuario desconocida</source>
        <translation>Position de l'utilisateur inconnue</translation>
    </message>
    <message>
        <source>Posición del equipo no registrada</source>
        <translation>Position de l'équipement non enregistrée</translation>
    </message>
    <message>
        <source>Entrada no activada</source>
        <translation>Entrée non activée</translation>
    </message>
    <message>
        <source>REGISTRO DE EVENTOS</source>
        <translation>JOURNAL DES ÉVÉNEMENTS</translation>
    </message>
    <message>
        <source>Exportar a Excel</source>
        <translation>Exporter vers Excel</translation>
    </message>
    <message>
        <source>Leer los eventos</source>
        <translation>Lire les événements</translation>
    </message>
    <message>
        <source>A partir de: </source>
        <translation>Depuis le : </translation>
    </message>
    <message>
        <source>No hay conexión a internet</source>
        <translation>Pas de connexion internet</translation>
    </message>
    <message>
        <source>Central en telecontrol<byte value="xd" />No se puede acceder a la programación</source>
        <translation>Centrale incendie en télécommande<byte value="xd" />Accès à la programmation impossible</translation>
    </message>
    <message>
        <source> No hay ningún equipo conectado</source>
        <translation> Aucun équipement connecté</translation>
    </message>
    <message>
        <source>Sin conexión a internet no se puede leer el histórico</source>
        <translation>Sans connexion internet, l'historique ne peut pas être lu</translation>
    </message>
    <message>
        <source>No se ha podido exportar el registro: </source>
        <translation>Impossible d'exporter le journal : </translation>
    </message>
    <message>
        <source>No se puede exportar a Excel porque no está instalado</source>
        <translation>Export vers Excel impossible : Excel n'est pas installé</translation>
    </message>
    <message>
        <source>no se puede usar la carpeta temporal</source>
        <translation>le dossier temporaire est inutilisable</translation>
    </message>
    <message>
        <source>no se puede abrir la aplicación de hojas de cálculo</source>
        <translation>le tableur ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>Alies</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Porta tancada</source>
        <translation>Porte fermée</translation>
    </message>
    <message>
        <source><byte value="xd" />Compruebe la conexión a internet</source>
        <translation><byte value="xd" />Vérifiez la connexion internet</translation>
    </message>
    <message>
        <source>No se ha podido enviar la orden</source>
        <translation>La commande n'a pas pu être envoyée</translation>
    </message>
    <message>
        <source>Cerrado</source>
        <translation>Fermée</translation>
    </message>
    <message>
        <source>Puerto no válido</source>
        <translation>Port non valide</translation>
    </message>
    <message>
        <source>Dirección no válida</source>
        <translation>Adresse non valide</translation>
    </message>
    <message>
        <source>Asegúrese que la IP y el puerto coinciden con los del programa AGE44</source>
        <translation>Vérifiez que l'IP et le port sont ceux du programme AGE44</translation>
    </message>
    <message>
        <source>Programa de la Central</source>
        <translation>Programme de la centrale</translation>
    </message>
    <message>
        <source>IP : </source>
        <translation>IP : </translation>
    </message>
    <message>
        <source>Puerto : </source>
        <translation>Port : </translation>
    </message>
    <message>
        <source>Salir sin cambiar</source>
        <translation>Quitter sans modif.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>El puerto no puede estar vacío<byte value="xd" /></source>
        <translation>Le port ne peut pas être vide<byte value="xd" /></translation>
    </message>
    <message>
        <source>Error al acceder a la IP de la Central : <byte value="xd" /></source>
        <translation>Erreur d'accès à l'IP de la centrale : <byte value="xd" /></translation>
    </message>
    <message>
        <source>Código CID</source>
        <translation>Code CID</translation>
    </message>
    <message>
        <source>Tipo evento</source>
        <translation>Type évén.</translation>
    </message>
    <message>
        <source>Texto del mensaje</source>
        <translation>Texte du message</translation>
    </message>
    <message>
        <source>Alarma</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source> Avería</source>
        <translation> Dérang.</translation>
    </message>
    <message>
        <source> Desconexión</source>
        <translation> Hors service</translation>
    </message>
    <message>
        <source> Prueba</source>
        <translation> Essai</translation>
    </message>
    <message>
        <source> Comunicación con la Central</source>
        <translation> Communication centrale</translation>
    </message>
    <message>
        <source> Perdida tensión 230V</source>
        <translation> Perte tension 230V</translation>
    </message>
    <message>
        <source> Fallo Alimentación principal</source>
        <translation> Défaut alim. principale</translation>
    </message>
    <message>
        <source> Batería baja</source>
        <translation> Batterie faible</translation>
    </message>
    <message>
        <source> Fallo de tierra</source>
        <translation> Défaut de terre</translation>
    </message>
    <message>
        <source> Alarma pulsador</source>
        <translation> Alarme déclencheur</translation>
    </message>
    <message>
        <source> Alarma detector</source>
        <translation> Alarme détecteur</translation>
    </message>
    <message>
        <source> Avería línea Abierta</source>
        <translation> Dérangement ligne ouverte</translation>
    </message>
    <message>
        <source> Avería línea Cruzada</source>
        <translation> Dérangement ligne croisée</translation>
    </message>
    <message>
        <source> Punto Anulado</source>
        <translation> Point hors service</translation>
    </message>
    <message>
        <source> Punto en pruebas</source>
        <translation> Point en essai</translation>
    </message>
    <message>
        <source> Alarma Pulsador Prueba</source>
        <translation> Alarme déclencheur essai</translation>
    </message>
    <message>
        <source> Alarma Detector Prueba</source>
        <translation> Alarme détecteur essai</translation>
    </message>
    <message>
        <source> Relé Anulado</source>
        <translation> Relais hors service</translation>
    </message>
    <message>
        <source> Relé Avería línea Abierta</source>
        <translation> Relais dérang. ligne ouverte</translation>
    </message>
    <message>
        <source> Relé Avería línea Cruzada</source>
        <translation> Relais dérang. ligne croisée</translation>
    </message>
    <message>
        <source> Relé Avería 24V</source>
        <translation> Relais dérangement 24V</translation>
    </message>
    <message>
        <source> Relé Prealarma</source>
        <translation> Relais préalarme</translation>
    </message>
    <message>
        <source> Relé Disparo</source>
        <translation> Relais déclenché</translation>
    </message>
    <message>
        <source>Relé Aborto</source>
        <translation>Relais annulation</translation>
    </message>
    <message>
        <source> Relé Sirena 1 avería línea Abierta</source>
        <translation> Relais sirène 1 dérang. ligne ouv.</translation>
    </message>
    <message>
        <source> Relé Sirena 1 avería línea Cruzada</source>
        <translation> Relais sirène 1 dérang. ligne crois.</translation>
    </message>
    <message>
        <source> Relé Sirena 1 disparo</source>
        <translation> Relais sirène 1 déclenché</translation>
    </message>
    <message>
        <source> Relé Sirena 2 avería línea Abierta</source>
        <translation> Relais sirène 2 dérang. ligne ouv.</translation>
    </message>
    <message>
        <source> Relé Sirena 2 avería línea Cruzada</source>
        <translation> Relais sirène 2 dérang. ligne crois.</translation>
    </message>
    <message>
        <source> Relé Sirena 2 disparo</source>
        <translation> Relais sirène 2 déclenché</translation>
    </message>
    <message>
        <source> Relé Avería General línea Abierta</source>
        <translation> Relais dérang. gén. ligne ouverte</translation>
    </message>
    <message>
        <source> Relé Avería General línea Cruzada</source>
        <translation> Relais dérang. gén. ligne croisée</translation>
    </message>
    <message>
        <source> Relé Avería General disparo</source>
        <translation> Relais dérang. gén. déclenché</translation>
    </message>
    <message>
        <source> Fuente aliment. Avería cargador</source>
        <translation> Alim. dérangement chargeur</translation>
    </message>
    <message>
        <source> Fuente aliment. Avería batería descargada</source>
        <translation> Alim. dérang. batterie déchargée</translation>
    </message>
    <message>
        <source> Fuente aliment. Avería sin red</source>
        <translation> Alim. dérangement sans secteur</translation>
    </message>
    <message>
        <source> Fuente aliment. Avería 30V</source>
        <translation> Alim. dérangement 30V</translation>
    </message>
    <message>
        <source> Avería batería descargada</source>
        <translation> Dérang. batterie déchargée</translation>
    </message>
    <message>
        <source> Fallo circuito abierto</source>
        <translation> Défaut circuit ouvert</translation>
    </message>
    <message>
        <source> Fallo cortocircuito</source>
        <translation> Défaut court-circuit</translation>
    </message>
    <message>
        <source> Zona anulada</source>
        <translation> Zone hors service</translation>
    </message>
    <message>
        <source> Zona en pruebas</source>
        <translation> Zone en essai</translation>
    </message>
    <message>
        <source> Avería cargador baterías</source>
        <translation> Dérangement chargeur batteries</translation>
    </message>
    <message>
        <source> Avería fallo de baterías</source>
        <translation> Dérangement défaut batteries</translation>
    </message>
    <message>
        <source> Avería de la central fallo 220V</source>
        <translation> Dérang. centrale défaut 220V</translation>
    </message>
    <message>
        <source> Sirenas fallo/anuladas</source>
        <translation> Sirènes défaut/hors service</translation>
    </message>
    <message>
        <source> Av. sirenas anuladas</source>
        <translation> Dér. sirènes hors service</translation>
    </message>
    <message>
        <source>Alarma sensor</source>
        <translation>Alarme capteur</translation>
    </message>
    <message>
        <source>Alarma técnica</source>
        <translation>Alarme technique</translation>
    </message>
    <message>
        <source>Alarma detector Esclavo</source>
        <translation>Alarme détecteur esclave</translation>
    </message>
    <message>
        <source>Alarma temperatura</source>
        <translation>Alarme température</translation>
    </message>
    <message>
        <source>Alarma humo</source>
        <translation>Alarme fumée</translation>
    </message>
    <message>
        <source>Alarma pulsador Esclavo</source>
        <translation>Alarme déclencheur esclave</translation>
    </message>
    <message>
        <source>Alarma pulsador (Call Point)</source>
        <translation>Alarme déclencheur (Call Point)</translation>
    </message>
    <message>
        <source>Alarma pulsador Exterior</source>
        <translation>Alarme déclencheur extérieur</translation>
    </message>
    <message>
        <source>Alarma prueba incendio</source>
        <translation>Alarme essai incendie</translation>
    </message>
    <message>
        <source>Alarma prueba no configurado</source>
        <translation>Alarme essai non configuré</translation>
    </message>
    <message>
        <source>Avería comunicación repetidora</source>
        <translation>Dérangement comm. répétiteur</translation>
    </message>
    <message>
        <source>Avería comunicación central</source>
        <translation>Dérangement comm. centrale</translation>
    </message>
    <message>
        <source>Avería comunicación controladora</source>
        <translation>Dérangement comm. contrôleur</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo 'Remote'</source>
        <translation>Dérangement comm. module 'Remote'</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo CID</source>
        <translation>Dérangement comm. module CID</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo Red2</source>
        <translation>Dérangement comm. module Red2</translation>
    </message>
    <message>
        <source>Avería cargador baterías</source>
        <translation>Dérangement chargeur batteries</translation>
    </message>
    <message>
        <source>Avería batería averiada</source>
        <translation>Dérangement batterie défectueuse</translation>
    </message>
    <message>
        <source>Avería sin batería</source>
        <translation>Dérangement sans batterie</translation>
    </message>
    <message>
        <source>Avería batería descargada</source>
        <translation>Dérangement batterie déchargée</translation>
    </message>
    <message>
        <source>Avería batería sobrecargada</source>
        <translation>Dérangement batterie surchargée</translation>
    </message>
    <message>
        <source>Avería baja tensión</source>
        <translation>Dérangement basse tension</translation>
    </message>
    <message>
        <source>Avería sobretensión</source>
        <translation>Dérangement surtension</translation>
    </message>
    <message>
        <source>Avería no alimentación</source>
        <translation>Dérangement pas d'alimentation</translation>
    </message>
    <message>
        <source>Avería salida 30v</source>
        <translation>Dérangement sortie 30v</translation>
    </message>
    <message>
        <source>Avería bucle cortocircuito</source>
        <translation>Dérangement boucle court-circuit</translation>
    </message>
    <message>
        <source>Avería sensor</source>
        <translation>Dérangement capteur</translation>
    </message>
    <message>
        <source>Avería suciedad</source>
        <translation>Dérangement encrassement</translation>
    </message>
    <message>
        <source>Avería bucle abierto</source>
        <translation>Dérangement boucle ouverte</translation>
    </message>
    <message>
        <source>Avería consumo bucle</source>
        <translation>Dérangement consommation boucle</translation>
    </message>
    <message>
        <source>Avería punto no contesta</source>
        <translation>Dérangement point ne répond pas</translation>
    </message>
    <message>
        <source>Avería KMAY cortocircuito</source>
        <translation>Dérangement KMAY court-circuit</translation>
    </message>
    <message>
        <source>Avería KMAY circuito abierto</source>
        <translation>Dérangement KMAY circuit ouvert</translation>
    </message>
    <message>
        <source>Avería MSTAY cortocircuito</source>
        <translation>Dérangement MSTAY court-circuit</translation>
    </message>
    <message>
        <source>Avería MSTAY circuito abierto</source>
        <translation>Dérangement MSTAY circuit ouvert</translation>
    </message>
    <message>
        <source>Avería técnica</source>
        <translation>Dérangement technique</translation>
    </message>
    <message>
        <source>Avería Relé linea abierta</source>
        <translation>Dérangement relais ligne ouverte</translation>
    </message>
    <message>
        <source>Avería Relé cortocircuito</source>
        <translation>Dérangement relais court-circuit</translation>
    </message>
    <message>
        <source>Avería Relé no activo</source>
        <translation>Dérangement relais non actif</translation>
    </message>
    <message>
        <source>Avería Relé 24V</source>
        <translation>Dérangement relais 24V</translation>
    </message>
    <message>
        <source>Pérdida GSM</source>
        <translation>Perte GSM</translation>
    </message>
    <message>
        <source>Pérdida ADSL</source>
        <translation>Perte ADSL</translation>
    </message>
    <message>
        <source>Pérdida CRA</source>
        <translation>Perte télésurv.</translation>
    </message>
    <message>
        <source>Pérdida Servidor</source>
        <translation>Perte serveur</translation>
    </message>
    <message>
        <source>Pérdida COM</source>
        <translation>Perte COM</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>N. Disp.</source>
        <translation>N. Décl.</translation>
    </message>
    <message>
        <source>N. Rest.</source>
        <translation>N. Rét.</translation>
    </message>
    <message>
        <source>T. Disp.</source>
        <translation>T. Décl.</translation>
    </message>
    <message>
        <source>T. Rest.</source>
        <translation>T. Rét.</translation>
    </message>
    <message>
        <source>Sal.</source>
        <translation>Sort.</translation>
    </message>
    <message>
        <source>Activ.</source>
        <translation>Activ.</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>T.Ent</source>
        <translation>T.Ent</translation>
    </message>
    <message>
        <source>T.Des.</source>
        <translation>T.Dés.</translation>
    </message>
    <message>
        <source>   Operadora: </source>
        <translation>   Opérateur: </translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Disp.</source>
        <translation>Décl.</translation>
    </message>
    <message>
        <source>Rest.</source>
        <translation>Rét.</translation>
    </message>
    <message>
        <source>Mensaje disparo/mensaje restaura</source>
        <translation>Message déclenchement/message rétablissement</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Démar.</translation>
    </message>
    <message>
        <source>Alim.</source>
        <translation>Alim.</translation>
    </message>
    <message>
        <source>CRA</source>
        <translation>CTS</translation>
    </message>
    <message>
        <source>Servidor</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Desac.</source>
        <translation>Désac.</translation>
    </message>
    <message>
        <source>T.Act.</source>
        <translation>T.Act.</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Mensaje activa/Mensaje desactiva</source>
        <translation>Message activation/Message désactivation</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Hora: </source>
        <translation>Heure: </translation>
    </message>
    <message>
        <source>Mensaje de test</source>
        <translation>Message de test</translation>
    </message>
    <message>
        <source>Mensaje de fallo/Mensaje de recuperación</source>
        <translation>Message de défaut/Message de rétablissement</translation>
    </message>
    <message>
        <source>ZONA</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Referencia: </source>
        <translation>Référence: </translation>
    </message>
    <message>
        <source>Fecha: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>DESCRIPCION</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>Velocidad de comunicación con el puerto serie de la Central<byte value="xd" />
Parámetro : </source>
        <translation>Vitesse de communication avec le port série de la centrale<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Parámetro, código Contact ID y mensaje a enviar según el fallo producido en la Central y teléfonos y e-mails donde enviarlo<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Paramètre, code Contact ID et message à envoyer selon le dérangement de la centrale, et téléphones et e-mails destinataires<byte value="xd" />
Paramètre : à partir de </translation>
    </message>
    <message>
        <source>Nombre del fichero con el listado de eventos de la Central<byte value="xd" />
Parámetro : </source>
        <translation>Nom du fichier avec la liste des événements de la centrale<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Dirección de la Central, dos dígitos hexadecimales<byte value="xd" />
Parámetro : </source>
        <translation>Adresse de la centrale, deux chiffres hexadécimaux<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Puerto USB<byte value="xd" />
Puerto de comunicación de este programa con el circuito Korvel</source>
        <translation>Port USB<byte value="xd" />
Port de communication de ce programme avec le transmetteur Korvel</translation>
    </message>
    <message>
        <source>Identificación<byte value="xd" />
Nombre de la empresa instaladora<byte value="xd" />
Parámetro : </source>
        <translation>Identification<byte value="xd" />
Nom de l'entreprise d'installation<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Identificación<byte value="xd" />
Nombre del instalador<byte value="xd" />
Parámetro : </source>
        <translation>Identification<byte value="xd" />
Nom de l'installateur<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Identificación<byte value="xd" />
Referencia de la instalación<byte value="xd" />
Parámetro : </source>
        <translation>Identification<byte value="xd" />
Référence de l'installation<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Identificación<byte value="xd" />
Contraseña para acceder al circuito por SMS<byte value="xd" />
Parámetro : </source>
        <translation>Identification<byte value="xd" />
Mot de passe d'accès au transmetteur par SMS<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Identificación<byte value="xd" />
Partes activas del circuito: GPRS, ADSL, COM y E/S<byte value="xd" />
Parámetro : </source>
        <translation>Identification<byte value="xd" />
Parties actives du transmetteur : GPRS, ADSL, COM et E/S<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Modelo de Central conectada al puerto serie</source>
        <translation>Configuration<byte value="xd" />
Modèle de centrale raccordée au port série</translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Dirección MAC del circuito</source>
        <translation>Configuration<byte value="xd" />
Adresse MAC du transmetteur</translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Importar el listado de operadoras desde un fichero</source>
        <translation>Configuration<byte value="xd" />
Importer la liste des opérateurs depuis un fichier</translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Exportar el listado de operadoras a un fichero</source>
        <translation>Configuration<byte value="xd" />
Exporter la liste des opérateurs vers un fichier</translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Grabar en el circuito los campos modificados</source>
        <translation>Configuration<byte value="xd" />
Enregistrer dans le transmetteur les champs modifiés</translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Código de acceso a la programación. Mínimo 6 caracteres  <byte value="xd" />
Parámetro : </source>
        <translation>Configuration<byte value="xd" />
Code d'accès à la programmation. 6 caractères minimum  <byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
UTC, zona horaria de referencia <byte value="xd" />
Parámetro : </source>
        <translation>Configuration<byte value="xd" />
UTC, fuseau horaire de référence <byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Velocidad del puerto de comunicación<byte value="xd" />
Parámetro : </source>
        <translation>Configuration<byte value="xd" />
Vitesse du port de communication<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Tiempo de espera del puerto de comunicación<byte value="xd" />
Parámetro : </source>
        <translation>Configuration<byte value="xd" />
Temps d'attente du port de communication<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
PIN de la tarjeta SIM<byte value="xd" />
Parámetro : </source>
        <translation>Configuration<byte value="xd" />
PIN de la carte SIM<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Número de teléfono de la tarjeta SIM<byte value="xd" />
Parámetro : </source>
        <translation>Configuration<byte value="xd" />
Numéro de téléphone de la carte SIM<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Operadoras GPRS: nombre, APN, usuario y contraseña<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Configuration<byte value="xd" />
Opérateurs GPRS : nom, APN, utilisateur et mot de passe<byte value="xd" />
Paramètre : à partir de </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Enviar a la App el código Contact ID que se envía a la CRA<byte value="xd" />
Parámetro : </source>
        <translation>Configuration<byte value="xd" />
Envoyer à l'App le code Contact ID envoyé au télésurveilleur<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Dirección IP asignada por el servidor DHCP<byte value="xd" />
Parámetro : </source>
        <translation>Configuration DHCP<byte value="xd" />
Adresse IP attribuée par le serveur DHCP<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Dirección IP fija del circuito<byte value="xd" />
Parámetro : </source>
        <translation>Configuration DHCP<byte value="xd" />
Adresse IP fixe du transmetteur<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Puerta de enlace<byte value="xd" />
Parámetro : </source>
        <translation>Configuration DHCP<byte value="xd" />
Passerelle<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Máscara de subred<byte value="xd" />
Parámetro : </source>
        <translation>Configuration DHCP<byte value="xd" />
Masque de sous-réseau<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Servidor DNS primario<byte value="xd" />
Parámetro : </source>
        <translation>Configuration DHCP<byte value="xd" />
Serveur DNS primaire<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Servidor DNS secundario<byte value="xd" />
Parámetro : </source>
        <translation>Configuration DHCP<byte value="xd" />
Serveur DNS secondaire<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Teléfono 1 al que se envían los SMS<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Téléphone 1 destinataire des SMS<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Teléfono 2 al que se envían los SMS<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Téléphone 2 destinataire des SMS<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Teléfono 3 al que se envían los SMS<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Téléphone 3 destinataire des SMS<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Teléfono 4 al que se envían los SMS<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Téléphone 4 destinataire des SMS<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Dirección 1 a la que se envían los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Adresse 1 destinataire des e-mails<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Dirección 2 a la que se envían los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Adresse 2 destinataire des e-mails<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Dirección 3 a la que se envían los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Adresse 3 destinataire des e-mails<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Dirección 4 a la que se envían los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Adresse 4 destinataire des e-mails<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Servidor SMTP de correo saliente<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Serveur SMTP de courrier sortant<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Usuario del servidor de correo<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Utilisateur du serveur de courrier<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Contraseña del servidor de correo<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Mot de passe du serveur de courrier<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Remitente de los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Expéditeur des e-mails<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Asunto de los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Objet des e-mails<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Puerto del servidor de correo<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Port du serveur de courrier<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Usuario 1 de la App<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Utilisateur 1 de l'App<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Usuario 2 de la App<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Utilisateur 2 de l'App<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Usuario 3 de la App<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Utilisateur 3 de l'App<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Usuario 4 de la App<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle<byte value="xd" />
Utilisateur 4 de l'App<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Dirección IP principal de la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle. Transmission IP<byte value="xd" />
Adresse IP principale du télésurveilleur 1<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Dirección IP secundaria de la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle. Transmission IP<byte value="xd" />
Adresse IP secondaire du télésurveilleur 1<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Puerto principal de la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle. Transmission IP<byte value="xd" />
Port principal du télésurveilleur 1<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Puerto secundario de la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle. Transmission IP<byte value="xd" />
Port secondaire du télésurveilleur 1<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Dirección IP principal de la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle. Transmission IP<byte value="xd" />
Adresse IP principale du télésurveilleur 2<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Dirección IP secundaria de la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle. Transmission IP<byte value="xd" />
Adresse IP secondaire du télésurveilleur 2<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Puerto principal de la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle. Transmission IP<byte value="xd" />
Port principal du télésurveilleur 2<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Puerto secundario de la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle. Transmission IP<byte value="xd" />
Port secondaire du télésurveilleur 2<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Abonado principal en la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle. Transmission IP<byte value="xd" />
Numéro d'abonné principal chez le télésurveilleur 1<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Abonado secundario en la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle. Transmission IP<byte value="xd" />
Numéro d'abonné secondaire chez le télésurveilleur 1<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Abonado principal en la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle. Transmission IP<byte value="xd" />
Numéro d'abonné principal chez le télésurveilleur 2<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Abonado secundario en la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle. Transmission IP<byte value="xd" />
Numéro d'abonné secondaire chez le télésurveilleur 2<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Tiempo de polling con la CRA, en minutos<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle. Transmission IP<byte value="xd" />
Temps de polling avec le télésurveilleur, en minutes<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Códigos enviados a la CRA en hexadecimal<byte value="xd" />
Parámetro : </source>
        <translation>Configuration logicielle. Transmission IP<byte value="xd" />
Codes envoyés au télésurveilleur en hexadécimal<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Alias, tiempos de disparo y restauración y tipo de contacto de las entradas<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Utilisateur<byte value="xd" />
Alias, temps de déclenchement et de rétablissement et type de contact des entrées<byte value="xd" />
Paramètre : à partir de </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensajes de las entradas<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Utilisateur<byte value="xd" />
Avis App, SMS et e-mail, code Contact ID et messages des entrées<byte value="xd" />
Paramètre : à partir de </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Alias y tiempos de las salidas<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Utilisateur<byte value="xd" />
Alias et temps des sorties<byte value="xd" />
Paramètre : à partir de </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensajes de las salidas<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Utilisateur<byte value="xd" />
Avis App, SMS et e-mail, code Contact ID et messages des sorties<byte value="xd" />
Paramètre : à partir de </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Causas que activan cada salida<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Utilisateur<byte value="xd" />
Causes qui activent chaque sortie<byte value="xd" />
Paramètre : à partir de </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Entradas que activan cada salida<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Utilisateur<byte value="xd" />
Entrées qui activent chaque sortie<byte value="xd" />
Paramètre : à partir de </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Alias, periodo y hora del test<byte value="xd" />
Parámetro : </source>
        <translation>Utilisateur<byte value="xd" />
Alias, période et heure du test<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensaje del test<byte value="xd" />
Parámetro : </source>
        <translation>Utilisateur<byte value="xd" />
Avis App, SMS et e-mail, code Contact ID et message du test<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Alias, niveles y tiempos del tamper<byte value="xd" />
Parámetro : </source>
        <translation>Utilisateur<byte value="xd" />
Alias, niveaux et temps de l'autoprotection<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensajes del tamper<byte value="xd" />
Parámetro : </source>
        <translation>Utilisateur<byte value="xd" />
Avis App, SMS et e-mail, code Contact ID et messages de l'autoprotection<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Alias, niveles y tiempos de la alimentación<byte value="xd" />
Parámetro : </source>
        <translation>Utilisateur<byte value="xd" />
Alias, niveaux et temps de l'alimentation<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensajes de la alimentación<byte value="xd" />
Parámetro : </source>
        <translation>Utilisateur<byte value="xd" />
Avis App, SMS et e-mail, code Contact ID et messages de l'alimentation<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de pérdida y recuperación de las comunicaciones<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Utilisateur<byte value="xd" />
Avis de perte et de rétablissement des communications<byte value="xd" />
Paramètre : à partir de </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensaje de inicio del circuito<byte value="xd" />
Parámetro : </source>
        <translation>Utilisateur<byte value="xd" />
Avis App, SMS et e-mail, code Contact ID et message de démarrage du transmetteur<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Código Contact ID y mensaje a enviar según el evento de la Central y teléfonos y e-mails donde enviarlo<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Centrale Aguilera<byte value="xd" />
Code Contact ID et message à envoyer selon l'événement de la centrale, et téléphones et e-mails destinataires<byte value="xd" />
Paramètre : à partir de </translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Nombre del fichero con el listado de zonas<byte value="xd" />
Parámetro : </source>
        <translation>Centrale Aguilera<byte value="xd" />
Nom du fichier avec la liste des zones<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Velocidad de comunicación con el puerto serie de la Central<byte value="xd" />
Parámetro : </source>
        <translation>Centrale Aguilera<byte value="xd" />
Vitesse de communication avec le port série de la centrale<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Código Contact ID y nombre de cada zona<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Centrale Aguilera<byte value="xd" />
Code Contact ID et nom de chaque zone<byte value="xd" />
Paramètre : à partir de </translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Importar el listado de zonas desde un fichero</source>
        <translation>Centrale Aguilera<byte value="xd" />
Importer la liste des zones depuis un fichier</translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Exportar el listado de zonas a un fichero</source>
        <translation>Centrale Aguilera<byte value="xd" />
Exporter la liste des zones vers un fichier</translation>
    </message>
    <message>
        <source>Central BC600<byte value="xd" />
Parámetro, código Contact ID y mensaje a enviar según el evento de la Central y teléfonos y e-mails donde enviarlo<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Centrale BC600<byte value="xd" />
Paramètre, code Contact ID et message à envoyer selon l'événement de la centrale, et téléphones et e-mails destinataires<byte value="xd" />
Paramètre : à partir de </translation>
    </message>
    <message>
        <source>Central BC600<byte value="xd" />
Nombre del fichero con el listado de eventos de la Central<byte value="xd" />
Parámetro : </source>
        <translation>Centrale BC600<byte value="xd" />
Nom du fichier avec la liste des événements de la centrale<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Central BC600<byte value="xd" />
Velocidad de comunicación con el puerto serie de la Central<byte value="xd" />
Parámetro : </source>
        <translation>Centrale BC600<byte value="xd" />
Vitesse de communication avec le port série de la centrale<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Central BC600<byte value="xd" />
Enviar a la App el código Contact ID del listado de eventos<byte value="xd" />
Parámetro : </source>
        <translation>Centrale BC600<byte value="xd" />
Envoyer à l'App le code Contact ID de la liste des événements<byte value="xd" />
Paramètre : </translation>
    </message>
    <message>
        <source>Botón de busqueda<byte value="xd" />
Buscar los circuitos de la cuenta según empresa, instalador y referencia</source>
        <translation>Bouton de recherche<byte value="xd" />
Rechercher les transmetteurs du compte par entreprise, installateur et référence</translation>
    </message>
    <message>
        <source>Botón Prog<byte value="xd" />
Mostrar y leer la programación del circuito</source>
        <translation>Bouton Prog<byte value="xd" />
Afficher et lire la programmation du transmetteur</translation>
    </message>
    <message>
        <source>Botón ESTADO<byte value="xd" />
Mostrar el estado del circuito</source>
        <translation>Bouton ÉTAT<byte value="xd" />
Afficher l'état du transmetteur</translation>
    </message>
    <message>
        <source>Configuración bidireccional<byte value="xd" />
Dirección IP del programa de la Central</source>
        <translation>Configuration bidirectionnelle<byte value="xd" />
Adresse IP du programme de la centrale</translation>
    </message>
    <message>
        <source>Configuración bidireccional<byte value="xd" />
Puerto del programa de la Central</source>
        <translation>Configuration bidirectionnelle<byte value="xd" />
Port du programme de la centrale</translation>
    </message>
    <message>
        <source>Central</source>
        <translation>Centrale</translation>
    </message>
    <message>
        <source>Central Avenar Bosch</source>
        <translation>Centrale Avenar Bosch</translation>
    </message>
    <message>
        <source>Central Syncro</source>
        <translation>Centrale Syncro</translation>
    </message>
    <message>
        <source>Central Cofem-A</source>
        <translation>Centrale Cofem-A</translation>
    </message>
    <message>
        <source>Central AD300</source>
        <translation>Centrale AD300</translation>
    </message>
    <message>
        <source>Central AD600</source>
        <translation>Centrale AD600</translation>
    </message>
    <message>
        <source>Central C-TEC XFP</source>
        <translation>Centrale C-TEC XFP</translation>
    </message>
    <message>
        <source>Central MA2000</source>
        <translation>Centrale MA2000</translation>
    </message>
    <message>
        <source>Central JadeBird</source>
        <translation>Centrale JadeBird</translation>
    </message>
    <message>
        <source>Reset a la Central desde PC</source>
        <translation>Réarmement de la centrale depuis le PC</translation>
    </message>
    <message>
        <source>Silenciar zumbador desde PC</source>
        <translation>Arrêt du buzzer depuis le PC</translation>
    </message>
    <message>
        <source>Silenciar sirena desde PC</source>
        <translation>Arrêt de la sirène depuis le PC</translation>
    </message>
    <message>
        <source>Accesos<byte value="xd" />
Funcionamiento del botón </source>
        <translation>Accès<byte value="xd" />
Fonctionnement du bouton </translation>
    </message>
    <message>
        <source>Salida que se activa, condición de entrada, tiempo de la entrada y tiempo de desactivación de la salida<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Sortie activée, condition d'entrée, temps de l'entrée et temps de désactivation de la sortie<byte value="xd" />
Paramètre : à partir de </translation>
    </message>
    <message>
        <source>Accesos<byte value="xd" />
Nombre descriptivo del botón </source>
        <translation>Accès<byte value="xd" />
Nom descriptif du bouton </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está abriéndose, botón </source>
        <translation> Accès<byte value="xd" />
Temps d'ouverture, bouton </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está abierto, botón </source>
        <translation> Accès<byte value="xd" />
Temps ouvert, bouton </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está cerrándose, botón </source>
        <translation> Accès<byte value="xd" />
Temps de fermeture, bouton </translation>
    </message>
    <message>
        <source>Parámetro : </source>
        <translation>Paramètre : </translation>
    </message>
    <message>
        <source>Accesos</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>CENTRAL DE INCENDIOS URANO</source>
        <translation>CENTRALE INCENDIE URANO</translation>
    </message>
    <message>
        <source>CENTRAL DE INCENDIOS SUPRA</source>
        <translation>CENTRALE INCENDIE SUPRA</translation>
    </message>
    <message>
        <source>CENTRAL DE INCENDIOS KOMTTECH</source>
        <translation>CENTRALE INCENDIE KOMTTECH</translation>
    </message>
    <message>
        <source>Esta dirección IP no es válida<byte value="xd" />Por favor, entre una dirección correcta</source>
        <translation>Cette adresse IP n'est pas valide<byte value="xd" />Veuillez saisir une adresse correcte</translation>
    </message>
    <message>
        <source>Esta dirección e-mail no es válida<byte value="xd" />Por favor, entre una dirección correcta</source>
        <translation>Cette adresse e-mail n'est pas valide<byte value="xd" />Veuillez saisir une adresse correcte</translation>
    </message>
    <message>
        <source>Nueva actualización</source>
        <translation>Nouvelle mise à jour</translation>
    </message>
    <message>
        <source>Descargar ahora</source>
        <translation>Télécharger maintenant</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Informació port sèrie i TCP</source>
        <translation>Infos port série et TCP</translation>
    </message>
    <message>
        <source>Enviar al GSM</source>
        <translation>Envoi au GSM</translation>
    </message>
    <message>
        <source>Enviar al Korvel</source>
        <translation>Envoi au Korvel</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Desconectar</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Identificador: 	</source>
        <translation>Identifiant: 	</translation>
    </message>
    <message>
        <source>	CONFLICTO DE HARDWARE<byte value="xd" />
<byte value="xd" />
Este circuito no puede leerse con este programa<byte value="xd" />
</source>
        <translation>	CONFLIT MATÉRIEL<byte value="xd" />
<byte value="xd" />
Ce transmetteur ne peut pas être lu avec ce programme<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Hardware: 	</source>
        <translation>Matériel: 	</translation>
    </message>
    <message>
        <source>GPRS: No disponible</source>
        <translation>GPRS: Non disponible</translation>
    </message>
    <message>
        <source>ADSL : No disponible</source>
        <translation>ADSL : Non disponible</translation>
    </message>
    <message>
        <source>NO DISPONIBLE</source>
        <translation>NON DISPONIBLE</translation>
    </message>
    <message>
        <source> No se puede acceder al puerto :</source>
        <translation> Accès impossible au port :</translation>
    </message>
    <message>
        <source>Se ha cortado la comunicación con el equipo Korvel</source>
        <translation>La communication avec le transmetteur Korvel a été coupée</translation>
    </message>
    <message>
        <source>Se ha cortado la comunicación entre el equipo Korvel y el servidor de actualizaciones</source>
        <translation>La communication entre l'équipement Korvel et le serveur de mises à jour a été coupée</translation>
    </message>
    <message>
        <source>ERROR EN LA ACTUALIZACION<byte value="xd" />
</source>
        <translation>ERREUR DE MISE À JOUR<byte value="xd" />
</translation>
    </message>
    <message>
        <source><byte value="xd" />
No se ha encontrado el archivo de configuración del programa (korvel.ini) o no es válido.<byte value="xd" />
El programa funcionará con los valores por defecto y no guardará la configuración.<byte value="xd" />
</source>
        <translation><byte value="xd" />
Le fichier de configuration du programme (korvel.ini) est introuvable ou n'est pas valide.<byte value="xd" />
Le programme fonctionnera avec les valeurs par défaut et n'enregistrera pas la configuration.<byte value="xd" />
</translation>
    </message>
    <message>
        <source>¡ ATENCIÓN !</source>
        <translation>ATTENTION !</translation>
    </message>
    <message>
        <source>    Aceptar   </source>
        <translation>   Accepter   </translation>
    </message>
    <message>
        <source>    Cerrar   </source>
        <translation>    Fermer   </translation>
    </message>
    <message>
        <source>El identificador del equipo no es válido.<byte value="xd" />
No puede estar vacío ni contener los caracteres "+", "#", "/" ni caracteres de control.</source>
        <translation>L'identifiant de l'équipement n'est pas valide.<byte value="xd" />
Il ne peut pas être vide ni contenir les caractères "+", "#", "/" ou des caractères de contrôle.</translation>
    </message>
    <message>
        <source>Conectando</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Conectando con el circuito</source>
        <translation>Connexion au transmetteur</translation>
    </message>
    <message>
        <source>No se puede abrir este puerto<byte value="xd" />
Desconecte el cable y vuelva a conectarlo</source>
        <translation>Impossible d'ouvrir ce port<byte value="xd" />
Débranchez le câble et rebranchez-le</translation>
    </message>
    <message>
        <source>CONECTADO</source>
        <translation>CONNECTÉ</translation>
    </message>
    <message>
        <source>Leyendo</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Anulado</source>
        <translation>Hors serv.</translation>
    </message>
    <message>
        <source>PREALARMA </source>
        <translation>PRÉ-ALAR. </translation>
    </message>
    <message>
        <source>AV ZONA</source>
        <translation>DÉR ZONE</translation>
    </message>
    <message>
        <source>AV CTRAL</source>
        <translation>DÉR CTLE</translation>
    </message>
    <message>
        <source> Cancelar </source>
        <translation> Annuler </translation>
    </message>
    <message>
        <source> Cambiar </source>
        <translation> Changer </translation>
    </message>
    <message>
        <source>¿Está seguro que quiere Rearmar la Central?</source>
        <translation>Voulez-vous vraiment réarmer la centrale ?</translation>
    </message>
    <message>
        <source>Rearmando la Central desde PC</source>
        <translation>Réarmement de la centrale depuis le PC</translation>
    </message>
    <message>
        <source>¿Está seguro que quiere hacer Reset a la Central?</source>
        <translation>Voulez-vous vraiment faire un reset de la centrale ?</translation>
    </message>
    <message>
        <source>Reposición de la Central desde PC</source>
        <translation>Remise en état de la centrale depuis le PC</translation>
    </message>
    <message>
        <source>¿Está seguro que quiere silenciar el zumbador?</source>
        <translation>Voulez-vous vraiment arrêter le buzzer ?</translation>
    </message>
    <message>
        <source>    Enterado    </source>
        <translation>    Acquitté    </translation>
    </message>
    <message>
        <source>¿Está seguro que quiere silenciar la sirena?</source>
        <translation>Voulez-vous vraiment arrêter la sirène ?</translation>
    </message>
    <message>
        <source>¿Está seguri que quiere silenciar/activar la sirena?</source>
        <translation>Voulez-vous vraiment arrêter/activer la sirène ?</translation>
    </message>
    <message>
        <source>Disparo sirena desde PC</source>
        <translation>Déclenchement sirène depuis le PC</translation>
    </message>
    <message>
        <source>Activar sirenas desde PC</source>
        <translation>Activation des sirènes depuis le PC</translation>
    </message>
    <message>
        <source>Evacuación manual desde PC</source>
        <translation>Évacuation manuelle depuis le PC</translation>
    </message>
    <message>
        <source>Activar modo pruebas/anulado desde PC</source>
        <translation>Mode essai/hors service activé depuis le PC</translation>
    </message>
    <message>
        <source> Se cambiará el estado de la salida </source>
        <translation> L'état va changer pour la sortie </translation>
    </message>
    <message>
        <source>  ¡ ATENCIÓN !</source>
        <translation>  ATTENTION !</translation>
    </message>
    <message>
        <source>Central no conectada</source>
        <translation>Centrale non connectée</translation>
    </message>
    <message>
        <source>AVERIA EN LAZO</source>
        <translation>DÉRANGEMENT BOUCLE</translation>
    </message>
    <message>
        <source>AVERIA EN SIRENAS</source>
        <translation>DÉRANGEMENT SIRÈNES</translation>
    </message>
    <message>
        <source>AVERIA DE ALIMENTACION</source>
        <translation>DÉRANG. ALIMENTATION</translation>
    </message>
    <message>
        <source>AVERIA DERIV. A TIERRA</source>
        <translation>DÉRANG. DÉFAUT TERRE</translation>
    </message>
    <message>
        <source>AVERIA FUERA DE SERVICIO</source>
        <translation>DÉRANG. HORS SERVICE</translation>
    </message>
    <message>
        <source>AVERIA DE SISTEMA</source>
        <translation>DÉRANGEMENT SYSTÈME</translation>
    </message>
    <message>
        <source>AVERIA EN RS-485/232</source>
        <translation>DÉRANG. RS-485/232</translation>
    </message>
    <message>
        <source>ELEMENTO NO RESPONDE</source>
        <translation>ÉLÉMENT NE RÉPOND PAS</translation>
    </message>
    <message>
        <source>RESPUESTA DOBLE</source>
        <translation>RÉPONSE DOUBLE</translation>
    </message>
    <message>
        <source>TIPO CAMBIADO</source>
        <translation>TYPE MODIFIÉ</translation>
    </message>
    <message>
        <source>CORTE EN ...</source>
        <translation>COUPURE SUR ...</translation>
    </message>
    <message>
        <source>CRUCE EN ...</source>
        <translation>COURT-CIRCUIT SUR ...</translation>
    </message>
    <message>
        <source>ELEMENTO SUCIO</source>
        <translation>ÉLÉMENT ENCRASSÉ</translation>
    </message>
    <message>
        <source>FALLO DE 24V EN MÓDULO</source>
        <translation>DÉFAUT 24V DANS MODULE</translation>
    </message>
    <message>
        <source>SEÑAL TÉCNICA</source>
        <translation>SIGNAL TECHNIQUE</translation>
    </message>
    <message>
        <source>BATERIA PRIMARIA (RADIO)</source>
        <translation>BATTERIE PRINCIPALE (RADIO)</translation>
    </message>
    <message>
        <source>BATERIA SECUNDARIA (RADIO)</source>
        <translation>BATTERIE SECONDAIRE (RADIO)</translation>
    </message>
    <message>
        <source>TAMPER ABIERTO (RADIO)</source>
        <translation>AUTOPROTECTION OUVERTE (RADIO)</translation>
    </message>
    <message>
        <source>ERROR FATAL (RADIO)</source>
        <translation>ERREUR FATALE (RADIO)</translation>
    </message>
    <message>
        <source>ERROR DE RADIOFRECUENCIA</source>
        <translation>ERREUR DE RADIOFRÉQUENCE</translation>
    </message>
    <message>
        <source>DESCONEXION DE ZONA</source>
        <translation>MISE HORS SERVICE ZONE</translation>
    </message>
    <message>
        <source>DESCONEXION DE RELES</source>
        <translation>MISE HORS SERVICE RELAIS</translation>
    </message>
    <message>
        <source>DESCONEXION DE SIRENAS</source>
        <translation>MISE HORS SERVICE SIRÈNES</translation>
    </message>
    <message>
        <source>DESCONEXION DE ELEMENTO</source>
        <translation>MISE HORS SERVICE ÉLÉMENT</translation>
    </message>
    <message>
        <source>DISPARO DE SIRENAS MANUAL</source>
        <translation>DÉCLENCHEMENT MANUEL SIRÈNES</translation>
    </message>
    <message>
        <source>ACTIVACIÓN MANUAL DE EVACUACIÓN</source>
        <translation>ACTIVATION MANUELLE ÉVACUATION</translation>
    </message>
    <message>
        <source>Evento: %1 de %2</source>
        <translation>Événement : %1 sur %2</translation>
    </message>
    <message>
        <source>Cent : </source>
        <translation>Cent : </translation>
    </message>
    <message>
        <source>Zona : </source>
        <translation>Zone : </translation>
    </message>
    <message>
        <source>Lazo: </source>
        <translation>Boucle: </translation>
    </message>
    <message>
        <source>Dir.  : </source>
        <translation>Adr.  : </translation>
    </message>
    <message>
        <source>Central:  </source>
        <translation>Centrale:  </translation>
    </message>
    <message>
        <source>Central : </source>
        <translation>Centrale : </translation>
    </message>
    <message>
        <source> SERVICIO</source>
        <translation> SERVICE</translation>
    </message>
    <message>
        <source>ALARMA</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>AVERÍA</source>
        <translation>DÉRANGEMENT</translation>
    </message>
    <message>
        <source>DESCONEXIÓN</source>
        <translation>HORS SERVICE</translation>
    </message>
    <message>
        <source>ENTERADO</source>
        <translation>ACQUITTÉ</translation>
    </message>
    <message>
        <source>REARME</source>
        <translation>RÉARMEMENT</translation>
    </message>
    <message>
        <source>SILENCIAR SIRENAS</source>
        <translation>ARRÊT SIRÈNES</translation>
    </message>
    <message>
        <source>Central: </source>
        <translation>Centrale: </translation>
    </message>
    <message>
        <source>Dir: </source>
        <translation>Adr: </translation>
    </message>
    <message>
        <source>Alarma sistema</source>
        <translation>Alarme système</translation>
    </message>
    <message>
        <source>Evacuación manual</source>
        <translation>Évacuation manuelle</translation>
    </message>
    <message>
        <source>Avería</source>
        <translation>Dérangement</translation>
    </message>
    <message>
        <source>EVENTO</source>
        <translation>ÉVÉNEMENT</translation>
    </message>
    <message>
        <source>FUEGO</source>
        <translation>FEU</translation>
    </message>
    <message>
        <source>EVACUACIÓN</source>
        <translation>ÉVACUATION</translation>
    </message>
    <message>
        <source>DISPARO SIRENAS</source>
        <translation>DÉCLENCHER SIRÈNES</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉARM.</translation>
    </message>
    <message>
        <source>ALARMAS DE FUEGO</source>
        <translation>ALARMES FEU</translation>
    </message>
    <message>
        <source>AVERÍAS</source>
        <translation>DÉRANGEMENTS</translation>
    </message>
    <message>
        <source>DESCONEXIONES</source>
        <translation>HORS SERVICE</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>HORS LIGNE</translation>
    </message>
    <message>
        <source> ESTADO DE ALARMA: </source>
        <translation> ÉTAT ALARME: </translation>
    </message>
    <message>
        <source> ZONA EN ALARMA</source>
        <translation> ZONE EN ALARME</translation>
    </message>
    <message>
        <source> ESTADO DE AVERIA: </source>
        <translation> ÉTAT DÉRANGEMENT: </translation>
    </message>
    <message>
        <source> ZONA EN AVERIA</source>
        <translation> ZONE EN DÉRANGEMENT</translation>
    </message>
    <message>
        <source> ESTADO DE DESCONEXION: </source>
        <translation> ÉTAT DÉCONNEXION: </translation>
    </message>
    <message>
        <source> ZONA DESCONECTADA</source>
        <translation> ZONE DÉCONNECTÉE</translation>
    </message>
    <message>
        <source> ESTADO DE PRUEBAS: </source>
        <translation> ÉTAT ESSAIS: </translation>
    </message>
    <message>
        <source> ZONA EN PRUEBA</source>
        <translation> ZONE EN ESSAI</translation>
    </message>
    <message>
        <source>AVERIA</source>
        <translation>DÉRANG.</translation>
    </message>
    <message>
        <source>DESCONEC.</source>
        <translation>DÉCONN.</translation>
    </message>
    <message>
        <source>PRUEBA</source>
        <translation>ESSAI</translation>
    </message>
    <message>
        <source>CENTRAL AGUILERA</source>
        <translation>CENTRALE AGUILERA</translation>
    </message>
    <message>
        <source>SILENCIO</source>
        <translation>SILENCE</translation>
    </message>
    <message>
        <source>REPOSICION</source>
        <translation>RESTAURATION</translation>
    </message>
    <message>
        <source>  PROCESO EN CURSO</source>
        <translation>  TRAITEMENT EN COURS</translation>
    </message>
    <message>
        <source>  Espere un momento, por favor ...</source>
        <translation>  Veuillez patienter un instant ...</translation>
    </message>
    <message>
        <source>  SIRENAS</source>
        <translation>  SIRÈNES</translation>
    </message>
    <message>
        <source>RETARDO SALIDAS</source>
        <translation>RETARD SORTIES</translation>
    </message>
    <message>
        <source>DESCONEXION</source>
        <translation>DÉCONNEXION</translation>
    </message>
    <message>
        <source>RED 230 V</source>
        <translation>SECTEUR 230 V</translation>
    </message>
    <message>
        <source>SILENCIAR SIRENAS    </source>
        <translation>ARRÊT SIRÈNES        </translation>
    </message>
    <message>
        <source>SILENCIAR ZUMBADOR  </source>
        <translation>ARRÊT BUZZER        </translation>
    </message>
    <message>
        <source>CONECTAR DESCONECTAR</source>
        <translation>MISE EN/HORS SERVICE</translation>
    </message>
    <message>
        <source>       PRUEBA AVANCE</source>
        <translation>       AVANCE ESSAI</translation>
    </message>
    <message>
        <source>DISPARO SIRENAS      </source>
        <translation>DÉCLENCH. SIRÈNES    </translation>
    </message>
    <message>
        <source> zonas</source>
        <translation> zones</translation>
    </message>
    <message>
        <source> (PRUEBAS)</source>
        <translation> (ESSAI)</translation>
    </message>
    <message>
        <source>ERROR INTERFACE</source>
        <translation>ERREUR INTERFACE</translation>
    </message>
    <message>
        <source>INTERFACE OK</source>
        <translation>INTERFACE OK</translation>
    </message>
    <message>
        <source>9999 Zona de sistema</source>
        <translation>9999 Zone système</translation>
    </message>
    <message>
        <source>CENTRAL EN TELECONTROL</source>
        <translation>CENTRALE EN TÉLÉCOMMANDE</translation>
    </message>
    <message>
        <source>Dirección lógica</source>
        <translation>Adresse logique</translation>
    </message>
    <message>
        <source>Fuego</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Fallo</source>
        <translation>Dérangement</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Nivel usuario</source>
        <translation>Niv. utilisateur</translation>
    </message>
    <message>
        <source>Nivel instalador</source>
        <translation>Niv. installateur</translation>
    </message>
    <message>
        <source>Alarmas</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Salidas activadas</source>
        <translation>Sorties activées</translation>
    </message>
    <message>
        <source>Mensajes técnicos</source>
        <translation>Messages techniques</translation>
    </message>
    <message>
        <source>Fallos</source>
        <translation>Dérangements</translation>
    </message>
    <message>
        <source>Deshabilitaciones</source>
        <translation>Mises hors service</translation>
    </message>
    <message>
        <source>Modo pruebas</source>
        <translation>Mode essai</translation>
    </message>
    <message>
        <source>CENTRAL DE INCENDIOS CLVR</source>
        <translation>CENTRALE INCENDIE CLVR</translation>
    </message>
    <message>
        <source>CENTRAL DE INCENDIOS K-CONECTA</source>
        <translation>CENTRALE INCENDIE K-CONECTA</translation>
    </message>
    <message>
        <source>ALARMAS                                     TIPO:</source>
        <translation>ALARMES                                     TYPE:</translation>
    </message>
    <message>
        <source>AVERIAS                                      TIPO:</source>
        <translation>DÉRANGEMENTS                                 TYPE:</translation>
    </message>
    <message>
        <source>DISPARO                                      RELE:</source>
        <translation>DÉCLENCHEMENT                              RELAIS:</translation>
    </message>
    <message>
        <source>Avería Relé</source>
        <translation>Dérangement relais</translation>
    </message>
    <message>
        <source>ANULADA                                     TIPO:</source>
        <translation>HORS SERVICE                                TYPE:</translation>
    </message>
    <message>
        <source> Bucle  </source>
        <translation> Boucle </translation>
    </message>
    <message>
        <source> Zona   </source>
        <translation> Zone   </translation>
    </message>
    <message>
        <source> Punto </source>
        <translation> Point </translation>
    </message>
    <message>
        <source>  Punto </source>
        <translation>  Point </translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <source>Batería</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Avería general</source>
        <translation>Dérang. général</translation>
    </message>
    <message>
        <source>Av. alimentación</source>
        <translation>Dér. alimentation</translation>
    </message>
    <message>
        <source>Relé Sirena</source>
        <translation>Relais sirène</translation>
    </message>
    <message>
        <source>Relé Avería</source>
        <translation>Relais dérang.</translation>
    </message>
    <message>
        <source>Avería batería</source>
        <translation>Dérang. batterie</translation>
    </message>
    <message>
        <source>PRUEBA/ANULADO</source>
        <translation>ESSAI/HORS SERV.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réarmement</translation>
    </message>
    <message>
        <source>Silenciar zumbador</source>
        <translation>Arrêt buzzer</translation>
    </message>
    <message>
        <source>Silenciar sirenas</source>
        <translation>Arrêt sirènes</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>Disparo</source>
        <translation>Déclenché</translation>
    </message>
    <message>
        <source>RESET GENERAL</source>
        <translation>RÉARM. GÉNÉRAL</translation>
    </message>
    <message>
        <source>ALIMENTACIÓN      PRUEBA       ANULADO        EVACUACIÓN</source>
        <translation>ALIMENTATION      ESSAI        HORS SERVICE   ÉVACUATION</translation>
    </message>
    <message>
        <source>FALLO GENERAL     FALLO ALIM.                           ESTADO SIRENAS</source>
        <translation>DÉRANG. GÉNÉRAL   DÉRANG. ALIM.                         ÉTAT SIRÈNES</translation>
    </message>
    <message>
        <source>ALIMENTACIÓN</source>
        <translation>ALIMENTATION</translation>
    </message>
    <message>
        <source>ANULADO</source>
        <translation>HORS SERVICE</translation>
    </message>
    <message>
        <source>FALLO GENERAL</source>
        <translation>DÉRANG. GÉNÉRAL</translation>
    </message>
    <message>
        <source>FALLO ALIM.</source>
        <translation>DÉRANG. ALIM.</translation>
    </message>
    <message>
        <source>ESTADO SIRENAS</source>
        <translation>ÉTAT SIRÈNES</translation>
    </message>
    <message>
        <source>SILENCIAR ZUMBADOR</source>
        <translation>ARRÊT BUZZER</translation>
    </message>
    <message>
        <source>SILENCIAR REACTIVAR</source>
        <translation>SILENCE RÉACTIVER</translation>
    </message>
    <message>
        <source>Equipo no configurado</source>
        <translation>Équipement non configuré</translation>
    </message>
    <message>
        <source>Sensor Térmico</source>
        <translation>Détecteur thermique</translation>
    </message>
    <message>
        <source>Sensor Iónico</source>
        <translation>Détecteur ionique</translation>
    </message>
    <message>
        <source>Sensor Óptico (Fotoeléctrico)</source>
        <translation>Détecteur optique (photoélectrique)</translation>
    </message>
    <message>
        <source>Pulsador Manual de alarma (MCP)</source>
        <translation>Déclencheur manuel (DM)</translation>
    </message>
    <message>
        <source>Módulo de Control salida</source>
        <translation>Module de commande de sortie</translation>
    </message>
    <message>
        <source>Módulo de Entrada</source>
        <translation>Module d'entrée</translation>
    </message>
    <message>
        <source>Módulo de Sistemas de Sprinkler</source>
        <translation>Module de système sprinkler</translation>
    </message>
    <message>
        <source>Sensor VIEW</source>
        <translation>Détecteur VIEW</translation>
    </message>
    <message>
        <source>Módulo CDI de Zonas Convencionales</source>
        <translation>Module CDI de zones conventionnelles</translation>
    </message>
    <message>
        <source>Salida de Sirena</source>
        <translation>Sortie sirène</translation>
    </message>
    <message>
        <source>Módulo AUXILIAR (señal técnica)</source>
        <translation>Module AUXILIAIRE (signal technique)</translation>
    </message>
    <message>
        <source>Módulo Monitor de Zonas Convencionales (ZMX o M512)</source>
        <translation>Module de surveillance de zones conventionnelles (ZMX ou M512)</translation>
    </message>
    <message>
        <source>Sensor Multicriterio</source>
        <translation>Détecteur multicritère</translation>
    </message>
    <message>
        <source>001:Fuego</source>
        <translation>001:Feu</translation>
    </message>
    <message>
        <source>002:Anulado</source>
        <translation>002:Hors service</translation>
    </message>
    <message>
        <source>003:(Test) Fuego (Alarma técnica)</source>
        <translation>003:(Test) Feu (alarme technique)</translation>
    </message>
    <message>
        <source>004:Fallo Trans. Equipo Lazo</source>
        <translation>004:Dérang. trans. équipement boucle</translation>
    </message>
    <message>
        <source>005:No Responde, perdido</source>
        <translation>005:Ne répond pas, perdu</translation>
    </message>
    <message>
        <source>006:Tipo ID incorrecto</source>
        <translation>006:Type ID incorrect</translation>
    </message>
    <message>
        <source>007:Error Orden retorno Lazo</source>
        <translation>007:Erreur ordre retour boucle</translation>
    </message>
    <message>
        <source>008 Circuito abierto módulo</source>
        <translation>008 Circuit ouvert module</translation>
    </message>
    <message>
        <source>010:Prealarma</source>
        <translation>010:Préalarme</translation>
    </message>
    <message>
        <source>024:EQUIPO anulado</source>
        <translation>024:ÉQUIPEMENT hors service</translation>
    </message>
    <message>
        <source>033:Cortocircuito</source>
        <translation>033:Court-circuit</translation>
    </message>
    <message>
        <source>034:Módulo Salida Actv. Test</source>
        <translation>034:Module sortie test activé</translation>
    </message>
    <message>
        <source>035:Módulo Salida Desact. Test</source>
        <translation>035:Module sortie test désactivé</translation>
    </message>
    <message>
        <source>037:Módulo Aux. Activado</source>
        <translation>037:Module aux. activé</translation>
    </message>
    <message>
        <source>039:Fallo señal CDI-LMS</source>
        <translation>039:Dérang. signal CDI-LMS</translation>
    </message>
    <message>
        <source>041:Avería supervisión CDI-LMS</source>
        <translation>041:Dérang. surveillance CDI-LMS</translation>
    </message>
    <message>
        <source>043:OPTIPLEX fallo configuración sensor</source>
        <translation>043:OPTIPLEX dérang. configuration détecteur</translation>
    </message>
    <message>
        <source>044:Alarma Técnica</source>
        <translation>044:Alarme technique</translation>
    </message>
    <message>
        <source>045:Avería en Fuente Alimentación</source>
        <translation>045:Dérangement alimentation</translation>
    </message>
    <message>
        <source>048:Avería Módulo Potenciador de lazo</source>
        <translation>048:Dérang. module amplificateur boucle</translation>
    </message>
    <message>
        <source>050:Alarma térmica</source>
        <translation>050:Alarme thermique</translation>
    </message>
    <message>
        <source>055:Sensor View dirección inválida</source>
        <translation>055:Détecteur View adresse invalide</translation>
    </message>
    <message>
        <source>056:Sistema Extinción Disparado</source>
        <translation>056:Système d'extinction déclenché</translation>
    </message>
    <message>
        <source>058:FUEGO 1 (Primera condición)</source>
        <translation>058:FEU 1 (première condition)</translation>
    </message>
    <message>
        <source>060:Entrada Circuito Abierto</source>
        <translation>060:Entrée circuit ouvert</translation>
    </message>
    <message>
        <source>061:Salida Circuito Abierto</source>
        <translation>061:Sortie circuit ouvert</translation>
    </message>
    <message>
        <source>062:1Entrada Cortocircuito</source>
        <translation>062:1Entrée court-circuit</translation>
    </message>
    <message>
        <source>063:Salida Cortocircuito</source>
        <translation>063:Sortie court-circuit</translation>
    </message>
    <message>
        <source>064:Avería F.A. Externa</source>
        <translation>064:Dérang. alim. externe</translation>
    </message>
    <message>
        <source>074:Grupo Anulado</source>
        <translation>074:Groupe hors service</translation>
    </message>
    <message>
        <source>076:Módulo Pulsador Activado</source>
        <translation>076:Module déclencheur activé</translation>
    </message>
    <message>
        <source>078:Sirenas Activadas</source>
        <translation>078:Sirènes activées</translation>
    </message>
    <message>
        <source>080:Módulo activado</source>
        <translation>080:Module activé</translation>
    </message>
    <message>
        <source>088:Módulo Aux Activado</source>
        <translation>088:Module aux activé</translation>
    </message>
    <message>
        <source>090:Avería entrada de equipo</source>
        <translation>090:Dérang. entrée équipement</translation>
    </message>
    <message>
        <source>135:Zona en prueba</source>
        <translation>135:Zone en essai</translation>
    </message>
    <message>
        <source>136:Zona Activada</source>
        <translation>136:Zone activée</translation>
    </message>
    <message>
        <source>137:Zona Anulada  TODAS ENTRADAS</source>
        <translation>137:Zone hors service  TOUTES ENTRÉES</translation>
    </message>
    <message>
        <source>138:Evacuación</source>
        <translation>138:Évacuation</translation>
    </message>
    <message>
        <source>143:Circuito abierto en Lazo</source>
        <translation>143:Circuit ouvert sur boucle</translation>
    </message>
    <message>
        <source>145:Activac. Sirena/Relé Test</source>
        <translation>145:Activ. sirène/relais test</translation>
    </message>
    <message>
        <source>147:Fallo Comunicaciones</source>
        <translation>147:Dérang. communications</translation>
    </message>
    <message>
        <source>148:Perdida total en Lazo </source>
        <translation>148:Perte totale sur boucle </translation>
    </message>
    <message>
        <source>149:Perdida parcial en Lazo</source>
        <translation>149:Perte partielle sur boucle</translation>
    </message>
    <message>
        <source>159:Sirenas Anuladas</source>
        <translation>159:Sirènes hors service</translation>
    </message>
    <message>
        <source>161:Silencio Interno</source>
        <translation>161:Silence interne</translation>
    </message>
    <message>
        <source>165:Activada Salida Remota</source>
        <translation>165:Sortie distante activée</translation>
    </message>
    <message>
        <source>176:Prueba Llamada Remota</source>
        <translation>176:Test appel distant</translation>
    </message>
    <message>
        <source>178:Fallo Llamada remota</source>
        <translation>178:Dérang. appel distant</translation>
    </message>
    <message>
        <source>180:Habilitado Control E.Fuego</source>
        <translation>180:Commande feu activée</translation>
    </message>
    <message>
        <source>181:Sirena o Relé Anulado</source>
        <translation>181:Sirène ou relais hors service</translation>
    </message>
    <message>
        <source>183:Anulado Relé Avería</source>
        <translation>183:Relais dérang. hors service</translation>
    </message>
    <message>
        <source>199:Fallo Zona</source>
        <translation>199:Dérangement zone</translation>
    </message>
    <message>
        <source>200:Fallo Zona</source>
        <translation>200:Dérangement zone</translation>
    </message>
    <message>
        <source>265:Cortocircuito Tarjeta Lazo</source>
        <translation>265:Court-circuit carte boucle</translation>
    </message>
    <message>
        <source>277:Lazo en circuito abierto</source>
        <translation>277:Boucle en circuit ouvert</translation>
    </message>
    <message>
        <source>289:Fallo Alimentación</source>
        <translation>289:Dérangement alimentation</translation>
    </message>
    <message>
        <source>290:Fallo Cargador Fuente</source>
        <translation>290:Dérang. chargeur alimentation</translation>
    </message>
    <message>
        <source>291:Batería Baja</source>
        <translation>291:Batterie faible</translation>
    </message>
    <message>
        <source>292:Avería de Baterias</source>
        <translation>292:Dérangement batteries</translation>
    </message>
    <message>
        <source>296:Activado Watchdog CPU</source>
        <translation>296:Watchdog CPU activé</translation>
    </message>
    <message>
        <source>306:Sirena 2 Cortocircuito</source>
        <translation>306:Sirène 2 court-circuit</translation>
    </message>
    <message>
        <source>307:Sirena 1 Cortocircuito</source>
        <translation>307:Sirène 1 court-circuit</translation>
    </message>
    <message>
        <source>308:Sirena 2 Circuito Abierto</source>
        <translation>308:Sirène 2 circuit ouvert</translation>
    </message>
    <message>
        <source>309: Sirena 1 Circuito Abierto</source>
        <translation>309: Sirène 1 circuit ouvert</translation>
    </message>
    <message>
        <source>310:Sirena 2 Fallo relé</source>
        <translation>310:Sirène 2 dérang. relais</translation>
    </message>
    <message>
        <source>311:Sirena 1 Fallo relé</source>
        <translation>311:Sirène 1 dérang. relais</translation>
    </message>
    <message>
        <source>313: Sirena 3 Cortocircuito</source>
        <translation>313: Sirène 3 court-circuit</translation>
    </message>
    <message>
        <source>314:Sirena 4 Cortocircuito</source>
        <translation>314:Sirène 4 court-circuit</translation>
    </message>
    <message>
        <source>315:Sirena 3 Circuito Abierto</source>
        <translation>315:Sirène 3 circuit ouvert</translation>
    </message>
    <message>
        <source>316:Sirena 4 Circuito Abierto</source>
        <translation>316:Sirène 4 circuit ouvert</translation>
    </message>
    <message>
        <source>317:Sirena 3 Fallo relé</source>
        <translation>317:Sirène 3 dérang. relais</translation>
    </message>
    <message>
        <source>318:Sirena 4 Fallo relé</source>
        <translation>318:Sirène 4 dérang. relais</translation>
    </message>
    <message>
        <source>324:Fallo salida auxiliar 1</source>
        <translation>324:Dérang. sortie auxiliaire 1</translation>
    </message>
    <message>
        <source>325:Fallo salida auxiliar 2</source>
        <translation>325:Dérang. sortie auxiliaire 2</translation>
    </message>
    <message>
        <source>326:Fallo alimentación: Crowbar</source>
        <translation>326:Dérang. alimentation : Crowbar</translation>
    </message>
    <message>
        <source>332:Fallo Ext. F. Alimentación</source>
        <translation>332:Dérang. alim. ext.</translation>
    </message>
    <message>
        <source>333:F. Ext. FA doble camino T.</source>
        <translation>333:Dér. alim. ext. double voie T.</translation>
    </message>
    <message>
        <source>334:Baja Red aliment. AC</source>
        <translation>334:Secteur AC bas</translation>
    </message>
    <message>
        <source>369:Avería Fuente Alimentación seguridad</source>
        <translation>369:Dérang. alimentation de sécurité</translation>
    </message>
    <message>
        <source>378:Fallo externo Sistema de Extinción</source>
        <translation>378:Dérang. externe système d'extinction</translation>
    </message>
    <message>
        <source>379:Fallo ruta TX Sistema de Extinción</source>
        <translation>379:Dérang. voie TX système d'extinction</translation>
    </message>
    <message>
        <source>387:Avería Aspiración</source>
        <translation>387:Dérangement aspiration</translation>
    </message>
    <message>
        <source>388:Avería Flujo Aspiración</source>
        <translation>388:Dérang. débit aspiration</translation>
    </message>
    <message>
        <source>401:Prueba con sirenas</source>
        <translation>401:Essai avec sirènes</translation>
    </message>
    <message>
        <source>402:Prueba sin sirenas</source>
        <translation>402:Essai sans sirènes</translation>
    </message>
    <message>
        <source>403:Prueba automática</source>
        <translation>403:Essai automatique</translation>
    </message>
    <message>
        <source>405:Avería Fuente Alimentación</source>
        <translation>405:Dérangement alimentation</translation>
    </message>
    <message>
        <source>406:Avería Módulo Fuente Alimentación</source>
        <translation>406:Dérang. module alimentation</translation>
    </message>
    <message>
        <source>407:Avería Fuente Alimentación Auxiliar</source>
        <translation>407:Dérang. alimentation auxiliaire</translation>
    </message>
    <message>
        <source>419:Avería cableado / ri baterías</source>
        <translation>419:Dérang. câblage / ri batteries</translation>
    </message>
    <message>
        <source>420:Fallo placa de expansión</source>
        <translation>420:Dérang. carte d'extension</translation>
    </message>
    <message>
        <source>421:Fuente Auxiliar desconectada</source>
        <translation>421:Alimentation auxiliaire déconnectée</translation>
    </message>
    <message>
        <source>Valor: </source>
        <translation>Valeur: </translation>
    </message>
    <message>
        <source>AL: Z</source>
        <translation>AL: Z</translation>
    </message>
    <message>
        <source>AV: Z</source>
        <translation>DR: Z</translation>
    </message>
    <message>
        <source> ALARMA</source>
        <translation> ALARME</translation>
    </message>
    <message>
        <source> FALLO</source>
        <translation> DÉRANGEMENT</translation>
    </message>
    <message>
        <source> PREALARMA</source>
        <translation> PRÉALARME</translation>
    </message>
    <message>
        <source> ANULADO</source>
        <translation> HORS SERVICE</translation>
    </message>
    <message>
        <source> EN PRUEBA</source>
        <translation> EN ESSAI</translation>
    </message>
    <message>
        <source> ALIMENTACIÓN</source>
        <translation> ALIMENTATION</translation>
    </message>
    <message>
        <source> FALLO DE SISTEMA</source>
        <translation> DÉRANG. SYSTÈME</translation>
    </message>
    <message>
        <source>SILENCIAR
ZUMBADOR</source>
        <translation>ARRÊT
BUZZER</translation>
    </message>
    <message>
        <source>SILENCIAR/
REACTIVAR</source>
        <translation>SILENCE/
RÉACTIVER</translation>
    </message>
    <message>
        <source> PRUEBA</source>
        <translation> ESSAI</translation>
    </message>
    <message>
        <source> ALARMA </source>
        <translation> ALARME </translation>
    </message>
    <message>
        <source> PREALARMA </source>
        <translation> PRÉALARME </translation>
    </message>
    <message>
        <source>SILENCIAR SIRENAS </source>
        <translation>ARRÊT SIRÈNES </translation>
    </message>
    <message>
        <source>ALIMENTACION </source>
        <translation>ALIMENTATION </translation>
    </message>
    <message>
        <source> FALLOS</source>
        <translation> DÉRANGEMENTS</translation>
    </message>
    <message>
        <source> EVACUACIÓN</source>
        <translation> ÉVACUATION</translation>
    </message>
    <message>
        <source> DESHABILITADO</source>
        <translation> HORS SERVICE</translation>
    </message>
    <message>
        <source>SILENCIAR
REACTIVAR</source>
        <translation>SILENCE
RÉACTIVER</translation>
    </message>
    <message>
        <source>Sin alarmas</source>
        <translation>Aucune alarme</translation>
    </message>
    <message>
        <source>Sin averias</source>
        <translation>Aucun dérangement</translation>
    </message>
    <message>
        <source>Sin eventos</source>
        <translation>Aucun événement</translation>
    </message>
    <message>
        <source>Sirenas activadas</source>
        <translation>Sirènes activées</translation>
    </message>
    <message>
        <source>Bomberos</source>
        <translation>Pompiers</translation>
    </message>
    <message>
        <source>Avería procesador</source>
        <translation>Dérang. processeur</translation>
    </message>
    <message>
        <source>Anulados</source>
        <translation>Hors service</translation>
    </message>
    <message>
        <source>Avería sirenas</source>
        <translation>Dérang. sirènes</translation>
    </message>
    <message>
        <source>Avería zumbador</source>
        <translation>Dérang. buzzer</translation>
    </message>
    <message>
        <source>Prueba</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Reposo</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Compruebe la conexión a internet</source>
        <translation>Vérifiez la connexion Internet</translation>
    </message>
    <message>
        <source>Corto circuito en lazo</source>
        <translation>Court-circuit sur boucle</translation>
    </message>
    <message>
        <source>Circuito abierto en lazo</source>
        <translation>Circuit ouvert sur boucle</translation>
    </message>
    <message>
        <source>AVERIAS: </source>
        <translation>DÉRANGEMENTS: </translation>
    </message>
    <message>
        <source>ACUSTICO </source>
        <translation>SIRÈNE </translation>
    </message>
    <message>
        <source>AVISO DE FUEGO</source>
        <translation>SIGNAL FEU</translation>
    </message>
    <message>
        <source>EXTINCION</source>
        <translation>EXTINCTION</translation>
    </message>
    <message>
        <source>AVISO DE AVERIA</source>
        <translation>SIGNAL DÉRANGEMENT</translation>
    </message>
    <message>
        <source>Avería de salida supervisada</source>
        <translation>Dérangement sortie surveillée</translation>
    </message>
    <message>
        <source>desactivado zona</source>
        <translation>zone hors service</translation>
    </message>
    <message>
        <source>Modo de prueba audible</source>
        <translation>Mode essai sonore</translation>
    </message>
    <message>
        <source>  AVER</source>
        <translation>  DÉR</translation>
    </message>
    <message>
        <source>  DESACT</source>
        <translation>  HS</translation>
    </message>
    <message>
        <source>FUEGO: </source>
        <translation>FEU: </translation>
    </message>
    <message>
        <source>EVACUACIÓN: </source>
        <translation>ÉVACUATION: </translation>
    </message>
    <message>
        <source>ALERTA: </source>
        <translation>ALERTE: </translation>
    </message>
    <message>
        <source>SEGURIDAD: </source>
        <translation>SÉCURITÉ: </translation>
    </message>
    <message>
        <source>AVERÍA: </source>
        <translation>DÉRANGEMENT: </translation>
    </message>
    <message>
        <source>DESACTIVACIÓN: </source>
        <translation>MISE HORS SERVICE: </translation>
    </message>
    <message>
        <source>ALARMA TÉCNICA: </source>
        <translation>ALARME TECHNIQUE: </translation>
    </message>
    <message>
        <source>PRUEBA: </source>
        <translation>ESSAI: </translation>
    </message>
    <message>
        <source>MODO DE PRUEBA</source>
        <translation>MODE ESSAI</translation>
    </message>
    <message>
        <source>CENTRAL SYNCRO</source>
        <translation>CENTRALE SYNCRO</translation>
    </message>
    <message>
        <source>Alimentación</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Prealarma</source>
        <translation>Préalarme</translation>
    </message>
    <message>
        <source>Ruta de fuego activada</source>
        <translation>Transm. feu activée</translation>
    </message>
    <message>
        <source>En prueba</source>
        <translation>En essai</translation>
    </message>
    <message>
        <source>Desactivación general</source>
        <translation>Mise hors serv. gén.</translation>
    </message>
    <message>
        <source>Silenciar alarma</source>
        <translation>Silence alarme</translation>
    </message>
    <message>
        <source>Reposición</source>
        <translation>Réarmement</translation>
    </message>
    <message>
        <source>FALLO/
PRUEBA</source>
        <translation>DÉR./
ESSAI</translation>
    </message>
    <message>
        <source>Zona anulada</source>
        <translation>Zone hors service</translation>
    </message>
    <message>
        <source>Zona en prueba</source>
        <translation>Zone en essai</translation>
    </message>
    <message>
        <source>Fallo tierra</source>
        <translation>Dérangement terre</translation>
    </message>
    <message>
        <source>Fallo alimentación</source>
        <translation>Dérang. alimentation</translation>
    </message>
    <message>
        <source>Fallo sistema</source>
        <translation>Dérangement système</translation>
    </message>
    <message>
        <source>Fallo sirenas</source>
        <translation>Dérangement sirènes</translation>
    </message>
    <message>
        <source>En servicio</source>
        <translation>En service</translation>
    </message>
    <message>
        <source>Zumbador silenciado</source>
        <translation>Buzzer arrêté</translation>
    </message>
    <message>
        <source>AVERIA/
PRUEBA</source>
        <translation>DÉR./
ESSAI</translation>
    </message>
    <message>
        <source>Sirenas silenciadas</source>
        <translation>Sirènes arrêtées</translation>
    </message>
    <message>
        <source>Rearme</source>
        <translation>Réarmement</translation>
    </message>
    <message>
        <source>FALLO</source>
        <translation>DÉRANG.</translation>
    </message>
    <message>
        <source>Central silenciada</source>
        <translation>Centrale en silence</translation>
    </message>
    <message>
        <source>Fuera de servicio</source>
        <translation>Hors service</translation>
    </message>
    <message>
        <source>Sirenas temporizadas</source>
        <translation>Sirènes temporisées</translation>
    </message>
    <message>
        <source>Anulación</source>
        <translation>Mise hors service</translation>
    </message>
    <message>
        <source>Silenciar central</source>
        <translation>Silence centrale</translation>
    </message>
    <message>
        <source>Activar sirenas</source>
        <translation>Activer sirènes</translation>
    </message>
    <message>
        <source>Empresa: </source>
        <translation>Société : </translation>
    </message>
    <message>
        <source>Instalador: </source>
        <translation>Installateur : </translation>
    </message>
    <message>
        <source>Identificador: </source>
        <translation>Identifiant : </translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Instalador</source>
        <translation>Installateur</translation>
    </message>
    <message>
        <source>Referencia</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source> TAMPER : </source>
        <translation> SABOTAGE : </translation>
    </message>
    <message>
        <source>Osc.</source>
        <translation>Obsc.</translation>
    </message>
    <message>
        <source>Luz</source>
        <translation>Lum.</translation>
    </message>
    <message>
        <source> ALIMENTACIÓN : </source>
        <translation> ALIMENTATION : </translation>
    </message>
    <message>
        <source>Insuf.</source>
        <translation>Insuf.</translation>
    </message>
    <message>
        <source>Bien</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>SALIDAS</source>
        <translation>SORTIES</translation>
    </message>
    <message>
        <source>Salida %1</source>
        <translation>Sortie %1</translation>
    </message>
    <message>
        <source>ENTRADAS</source>
        <translation>ENTRÉES</translation>
    </message>
    <message>
        <source>Envío a la CRA</source>
        <translation>Envoi au centre de télésurveillance</translation>
    </message>
    <message>
        <source>ESTADO GENERAL</source>
        <translation>ÉTAT GÉNÉRAL</translation>
    </message>
    <message>
        <source>DESACTIVADO</source>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Buscando módulo</source>
        <translation>Recherche du module</translation>
    </message>
    <message>
        <source>Buscando SIM</source>
        <translation>Recherche de la SIM</translation>
    </message>
    <message>
        <source>Registrándose</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>CONECTADO A LA RED</source>
        <translation>CONNECTÉ AU RÉSEAU</translation>
    </message>
    <message>
        <source>CONECTADO A INTERNET</source>
        <translation>CONNECTÉ À INTERNET</translation>
    </message>
    <message>
        <source>CONECTADO A RECEPTORA</source>
        <translation>CONNECTÉ AU RÉCEPTEUR</translation>
    </message>
    <message>
        <source>SIN CONEXIÓN A RECEPTORA</source>
        <translation>PAS DE CONNEXION AU RÉCEPTEUR</translation>
    </message>
    <message>
        <source>Central no programada</source>
        <translation>Centrale non programmée</translation>
    </message>
    <message>
        <source>desconectado</source>
        <translation>déconnectée</translation>
    </message>
    <message>
        <source>CONECTADA</source>
        <translation>CONNECTÉE</translation>
    </message>
    <message>
        <source>I: </source>
        <translation>I: </translation>
    </message>
    <message>
        <source>B: </source>
        <translation>B: </translation>
    </message>
    <message>
        <source>   Cobertura:</source>
        <translation>   Couverture :</translation>
    </message>
    <message>
        <source>Módulo GSM:  </source>
        <translation>Module GSM :  </translation>
    </message>
    <message>
        <source>Abierto</source>
        <translation>Ouverte</translation>
    </message>
    <message>
        <source>Esperando ...</source>
        <translation>Attente ...</translation>
    </message>
    <message>
        <source>Conectando con BC600 </source>
        <translation>Connexion à la BC600 </translation>
    </message>
    <message>
        <source>Conectado a la Central BC600</source>
        <translation>Connecté à la centrale BC600</translation>
    </message>
    <message>
        <source>Importar el listado de zonas</source>
        <translation>Importer la liste des zones</translation>
    </message>
    <message>
        <source>Exportar el listado de zonas</source>
        <translation>Exporter la liste des zones</translation>
    </message>
    <message>
        <source>Importar el listado de operadoras</source>
        <translation>Importer la liste des opérateurs</translation>
    </message>
    <message>
        <source>Exportar el listado de operadoras</source>
        <translation>Exporter la liste des opérateurs</translation>
    </message>
    <message>
        <source>Importar el listado de eventos</source>
        <translation>Importer la liste des événements</translation>
    </message>
    <message>
        <source>Exportar el listado de eventos</source>
        <translation>Exporter la liste des événements</translation>
    </message>
    <message>
        <source>Listado de zonas (*.txt)</source>
        <translation>Liste des zones (*.txt)</translation>
    </message>
    <message>
        <source>Listado de operadoras (*.txt)</source>
        <translation>Liste des opérateurs (*.txt)</translation>
    </message>
    <message>
        <source>Listado de eventos (*.txt)</source>
        <translation>Liste des événements (*.txt)</translation>
    </message>
    <message>
        <source>Error al guardar : </source>
        <translation>Erreur d'enregistrement : </translation>
    </message>
    <message>
        <source>Una celda contiene una coma</source>
        <translation>Une cellule contient une virgule</translation>
    </message>
    <message>
        <source>Se borrarán todas las zonas programadas del circuito<byte value="xd" />
¿Está seguro?</source>
        <translation>Toutes les zones programmées du transmetteur seront effacées<byte value="xd" />
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Se borrarán todos los eventos programados del circuito<byte value="xd" />
¿Está seguro?</source>
        <translation>Tous les événements programmés du transmetteur seront effacés<byte value="xd" />
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Se borrarán todas las operadoras del circuito<byte value="xd" />
¿Está seguro?</source>
        <translation>Tous les opérateurs du transmetteur seront effacés<byte value="xd" />
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Borrando el listado de operadoras</source>
        <translation>Effacement de la liste des opérateurs</translation>
    </message>
    <message>
        <source>Este fichero no es correcto</source>
        <translation>Ce fichier n'est pas correct</translation>
    </message>
    <message>
        <source>No se ha podido borrar la tabla del circuito</source>
        <translation>Impossible d'effacer la table du transmetteur</translation>
    </message>
    <message>
        <source>Un valor contiene un salto de línea: </source>
        <translation>Une valeur contient un saut de ligne : </translation>
    </message>
    <message>
        <source>Un valor contiene caracteres que no se pueden guardar: </source>
        <translation>Une valeur contient des caractères impossibles à enregistrer : </translation>
    </message>
    <message>
        <source>Si desea guardar una plantilla con todos los campos, pulse [Todo]<byte value="xd" />
Si desea guardar una plantilla con los campos marcados, pulse [Rojo]</source>
        <translation>Pour enregistrer un modèle avec tous les champs, appuyez sur [Tout]<byte value="xd" />
Pour enregistrer un modèle avec les champs marqués, appuyez sur [Rouge]</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Crear plantilla </source>
        <translation>Créer un modèle </translation>
    </message>
    <message>
        <source>Plantilla (*.pla)</source>
        <translation>Modèle (*.pla)</translation>
    </message>
    <message>
        <source>Esta plantilla ya existe, ¿desea sobreescribirla?</source>
        <translation>Ce modèle existe déjà, voulez-vous l'écraser ?</translation>
    </message>
    <message>
        <source>Se ha producido un error al guardar la plantilla<byte value="xd" />
<byte value="xd" />
ERROR : </source>
        <translation>Une erreur s'est produite à l'enregistrement du modèle<byte value="xd" />
<byte value="xd" />
ERREUR : </translation>
    </message>
    <message>
        <source>Importar plantilla</source>
        <translation>Importer un modèle</translation>
    </message>
    <message>
        <source>Se ha producido un error al cargar la plantilla<byte value="xd" />
<byte value="xd" />
ERROR : </source>
        <translation>Une erreur s'est produite au chargement du modèle<byte value="xd" />
<byte value="xd" />
ERREUR : </translation>
    </message>
    <message>
        <source>El fichero es demasiado grande</source>
        <translation>Le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>El texto del fichero no se puede leer</source>
        <translation>Le texte du fichier est illisible</translation>
    </message>
    <message>
        <source>Plantilla  </source>
        <translation>Modèle  </translation>
    </message>
    <message>
        <source>    Plantilla cargada con errores    </source>
        <translation>    Modèle chargé avec erreurs    </translation>
    </message>
    <message>
        <source>Líneas no aplicadas: </source>
        <translation>Lignes non appliquées : </translation>
    </message>
    <message>
        <source>    Plantilla creada correctamente    </source>
        <translation>    Modèle créé correctement    </translation>
    </message>
    <message>
        <source>    Plantilla cargada    </source>
        <translation>    Modèle chargé    </translation>
    </message>
    <message>
        <source>Esta plantilla no es correcta</source>
        <translation>Ce modèle n'est pas correct</translation>
    </message>
    <message>
        <source>El tipo de central de la plantilla y del equipo no coinciden</source>
        <translation>Le type de centrale du modèle et de l'équipement ne correspondent pas</translation>
    </message>
    <message>
        <source>La lectura de la configuración no ha terminado: el equipo no responde</source>
        <translation>La lecture de la configuration n'est pas terminée: l'équipement ne répond pas</translation>
    </message>
    <message>
        <source>Tabla %1, fila %2 (%3)</source>
        <translation>Table %1, ligne %2 (%3)</translation>
    </message>
    <message>
        <source>Se ha perdido la comunicación con el equipo durante la programación.<byte value="xd" />
</source>
        <translation>La communication avec l'équipement a été perdue pendant la programmation.<byte value="xd" />
</translation>
    </message>
    <message>
        <source>No se han podido programar estos campos:<byte value="xd" />
</source>
        <translation>Ces champs n'ont pas pu être programmés:<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Rechazados por el equipo:</source>
        <translation>Refusés par l'équipement:</translation>
    </message>
    <message>
        <source>No enviados tras un rechazo en su tabla:</source>
        <translation>Non envoyés après un refus dans leur table:</translation>
    </message>
    <message>
        <source>El equipo no ha confirmado el valor:</source>
        <translation>L'équipement n'a pas confirmé la valeur:</translation>
    </message>
    <message>
        <source>Sin respuesta del equipo:</source>
        <translation>Pas de réponse de l'équipement:</translation>
    </message>
    <message>
        <source><byte value="xd" />
Los campos no programados siguen marcados en rojo.</source>
        <translation><byte value="xd" />
Les champs non programmés restent marqués en rouge.</translation>
    </message>
    <message>
        <source>Programando</source>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>Se borrarán los valores actuales y se restaurarán los valores de fábrica<byte value="xd" />
<byte value="xd" />
¿Está  usted de acuerdo?</source>
        <translation>Les valeurs actuelles seront effacées et les valeurs d'usine restaurées<byte value="xd" />
<byte value="xd" />
Êtes-vous d'accord ?</translation>
    </message>
    <message>
        <source>Restaurando</source>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>No se han podido restaurar los valores de fábrica</source>
        <translation>Les valeurs d'usine n'ont pas pu être restaurées</translation>
    </message>
    <message>
        <source>SISTEMA</source>
        <translation>SYSTÈME</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Velocidad:</source>
        <translation>Vitesse:</translation>
    </message>
    <message>
        <source>Fichero:</source>
        <translation>Fichier:</translation>
    </message>
    <message>
        <source>Dirección:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Listado de zonas</source>
        <translation>Liste des zones</translation>
    </message>
    <message>
        <source>110=Fuego</source>
        <translation>110=Feu</translation>
    </message>
    <message>
        <source>111=Humo</source>
        <translation>111=Fumée</translation>
    </message>
    <message>
        <source>112=Combustión</source>
        <translation>112=Combustion</translation>
    </message>
    <message>
        <source>113=Detector de flujo (agua)</source>
        <translation>113=Détecteur de débit (eau)</translation>
    </message>
    <message>
        <source>114=Calor</source>
        <translation>114=Chaleur</translation>
    </message>
    <message>
        <source>115=Pulsador</source>
        <translation>115=Déclencheur manuel</translation>
    </message>
    <message>
        <source>116=Detector de conducto</source>
        <translation>116=Détecteur de gaine</translation>
    </message>
    <message>
        <source>117=Detector de alarma</source>
        <translation>117=Détecteur d'alarme</translation>
    </message>
    <message>
        <source>Código Contact ID a la App</source>
        <translation>Code Contact ID vers l'App</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Société:</translation>
    </message>
    <message>
        <source>Instalador:</source>
        <translation>Installateur:</translation>
    </message>
    <message>
        <source>Referencia:</source>
        <translation>Référence:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>PIN SIM:</source>
        <translation>PIN SIM:</translation>
    </message>
    <message>
        <source>Dirección IP:</source>
        <translation>Adresse IP:</translation>
    </message>
    <message>
        <source>Puerta de enlace:</source>
        <translation>Passerelle:</translation>
    </message>
    <message>
        <source>Máscara:</source>
        <translation>Masque:</translation>
    </message>
    <message>
        <source>DNS primario:</source>
        <translation>DNS primaire:</translation>
    </message>
    <message>
        <source>DNS secundario:</source>
        <translation>DNS secondaire:</translation>
    </message>
    <message>
        <source>Teléfono SIM:</source>
        <translation>Tél. SIM:</translation>
    </message>
    <message>
        <source>Partes activas:</source>
        <translation>Parties actives:</translation>
    </message>
    <message>
        <source>Contraseña SMS:</source>
        <translation>Mot de passe SMS:</translation>
    </message>
    <message>
        <source>FRANJA HORARIA</source>
        <translation>FUSEAU HORAIRE</translation>
    </message>
    <message>
        <source>Código de programación:</source>
        <translation>Code de programmation:</translation>
    </message>
    <message>
        <source>Operadoras GPRS</source>
        <translation>Opérateurs GPRS</translation>
    </message>
    <message>
        <source>Teléfonos SMS</source>
        <translation>Téléphones SMS</translation>
    </message>
    <message>
        <source>E-mails</source>
        <translation>E-mails</translation>
    </message>
    <message>
        <source>Usuarios App</source>
        <translation>Utilisateurs App</translation>
    </message>
    <message>
        <source>Servidor de correo</source>
        <translation>Serveur de messagerie</translation>
    </message>
    <message>
        <source>Servidor SMTP:</source>
        <translation>Serveur SMTP:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Utilisateur:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Mot de passe:</translation>
    </message>
    <message>
        <source>Remitente:</source>
        <translation>Expéditeur:</translation>
    </message>
    <message>
        <source>Asunto:</source>
        <translation>Objet:</translation>
    </message>
    <message>
        <source>Transmisión por IP</source>
        <translation>Transmission IP</translation>
    </message>
    <message>
        <source>Dirección IP</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Puerto</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Secundaria</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <source>CRA 1</source>
        <translation>CTS 1</translation>
    </message>
    <message>
        <source>CRA 2</source>
        <translation>CTS 2</translation>
    </message>
    <message>
        <source>Abonado</source>
        <translation>Abonné</translation>
    </message>
    <message>
        <source>Polling (min):</source>
        <translation>Polling (min):</translation>
    </message>
    <message>
        <source>Códigos en hexadecimal</source>
        <translation>Codes en hexadécimal</translation>
    </message>
    <message>
        <source>Botón %1</source>
        <translation>Bouton %1</translation>
    </message>
    <message>
        <source>Cargar tel.</source>
        <translation>Charger tél.</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Usuarios de la App</source>
        <translation>Utilisateurs de l'App</translation>
    </message>
    <message>
        <source>Cargar usuario</source>
        <translation>Charger util.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Autoprotection</translation>
    </message>
    <message>
        <source>Pérdida de comunicaciones</source>
        <translation>Perte de communications</translation>
    </message>
    <message>
        <source>ERROR / RESTAURACIÓN</source>
        <translation>ERREUR / RÉTABLISSEMENT</translation>
    </message>
    <message>
        <source>Modo pulsante</source>
        <translation>Mode pulsé</translation>
    </message>
    <message>
        <source>Salidas activadas por las entradas</source>
        <translation>Sorties activées par les entrées</translation>
    </message>
    <message>
        <source>Config. hard</source>
        <translation>Conf. matériel</translation>
    </message>
    <message>
        <source>Config. soft</source>
        <translation>Conf. logiciel</translation>
    </message>
    <message>
        <source>Leer</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Programar</source>
        <translation>Programmer</translation>
    </message>
    <message>
        <source><byte value="xd" />
Código de programación demasiado corto. Mínimo 4 caracteres<byte value="xd" />
</source>
        <translation><byte value="xd" />
Code de programmation trop court. Minimum 4 caractères<byte value="xd" />
</translation>
    </message>
    <message>
        <source> CODIGO DE PROGRAMACION</source>
        <translation> CODE DE PROGRAMMATION</translation>
    </message>
    <message>
        <source>El circuito está protegido y no se puede acceder a su programación. Para desbloquear entre el código de programación.</source>
        <translation>Le transmetteur est protégé et sa programmation n'est pas accessible. Pour le débloquer, saisissez le code de programmation.</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source><byte value="xd" />
Comprobando el código de acceso ... <byte value="xd" />
</source>
        <translation><byte value="xd" />
Vérification du code d'accès ... <byte value="xd" />
</translation>
    </message>
    <message>
        <source>Error de acceso a RealTime DataBase</source>
        <translation>Erreur d'accès à RealTime DataBase</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Inscrire</translation>
    </message>
    <message>
        <source>Correo electrónico: </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Alias: </source>
        <translation>Alias : </translation>
    </message>
    <message>
        <source>Guardar cambios</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Clave:</source>
        <translation>Clé :</translation>
    </message>
    <message>
        <source>Se ha producido un fallo en la conexión a Internet</source>
        <translation>La connexion internet a échoué</translation>
    </message>
    <message>
        <source>El campo Empresa no puede estar vacío</source>
        <translation>Le champ Société ne peut pas être vide</translation>
    </message>
    <message>
        <source>El campo Clave no puede estar vacío</source>
        <translation>Le champ Clé ne peut pas être vide</translation>
    </message>
    <message>
        <source>Clave demasiado corta. Mínimo 6 caracteres</source>
        <translation>Clé trop courte. Minimum 6 caractères</translation>
    </message>
    <message>
        <source>No existe esta empresa/instalador/referencia<byte value="xd" />No se pueden guardar los cambios</source>
        <translation>Cette société/installateur/référence n'existe pas<byte value="xd" />Les modifications ne peuvent pas être enregistrées</translation>
    </message>
    <message>
        <source>Clave errónea<byte value="xd" />Por favor, entre la clave correcta</source>
        <translation>Clé erronée<byte value="xd" />Veuillez saisir la clé correcte</translation>
    </message>
    <message>
        <source>INFORMACION</source>
        <translation>INFORMATION</translation>
    </message>
    <message>
        <source>Los cambios realizados se han guardado correctamente</source>
        <translation>Les modifications ont été enregistrées</translation>
    </message>
    <message>
        <source>petición perdida</source>
        <translation>requête perdue</translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation>Délai d'attente dépassé</translation>
    </message>
    <message>
        <source>Respuesta no válida del servidor</source>
        <translation>Réponse du serveur non valide</translation>
    </message>
    <message>
        <source>Sesión cerrada</source>
        <translation>Session fermée</translation>
    </message>
    <message>
        <source>Servicio en la nube no configurado (korvel.ini)</source>
        <translation>Service cloud non configuré (korvel.ini)</translation>
    </message>
    <message>
        <source>está vacío</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>no puede contener el carácter "%1"</source>
        <translation>ne peut pas contenir le caractère "%1"</translation>
    </message>
    <message>
        <source>no puede contener caracteres de control</source>
        <translation>ne peut pas contenir de caractères de contrôle</translation>
    </message>
    <message>
        <source>El nombre "%1" %2</source>
        <translation>Le nom "%1" %2</translation>
    </message>
    <message>
        <source>Error de conexión con el servidor: <byte value="xd" />No se pudo resolver el nombre de servidor o su dirección<byte value="xd" />Compruebe la conexión a internet</source>
        <translation>Erreur de connexion au serveur : <byte value="xd" />Impossible de résoudre le nom ou l'adresse du serveur<byte value="xd" />Vérifiez la connexion internet</translation>
    </message>
    <message>
        <source>Error de conexión con el servidor: <byte value="xd" />No se pudo acceder a la base de datos<byte value="xd" />Compruebe la conexión a internet</source>
        <translation>Erreur de connexion au serveur : <byte value="xd" />Impossible d'accéder à la base de données<byte value="xd" />Vérifiez la connexion internet</translation>
    </message>
    <message>
        <source>El campo Empresa no puede estar vacío<byte value="xd" />
</source>
        <translation>Le champ Société ne peut pas être vide<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Hay una nueva versión disponible<byte value="xd" />
</source>
        <translation>Une nouvelle version est disponible<byte value="xd" />
</translation>
    </message>
    <message>
        <source><byte value="xd" />
No se ha encontrado ningún equipo para esta empresa/instalador/referencia<byte value="xd" />
</source>
        <translation><byte value="xd" />
Aucun équipement trouvé pour cette société/installateur/référence<byte value="xd" />
</translation>
    </message>
    <message>
        <source><byte value="xd" />
Los datos empresa/instalador/referencia no existen en la base de datos.<byte value="xd" />
¿Desea darlos de alta?<byte value="xd" />
</source>
        <translation><byte value="xd" />
Les données société/installateur/référence n'existent pas dans la base de données.<byte value="xd" />
Voulez-vous les inscrire ?<byte value="xd" />
</translation>
    </message>
    <message>
        <source>EMPRESA: </source>
        <translation>SOCIÉTÉ : </translation>
    </message>
    <message>
        <source>INSTALADOR: </source>
        <translation>INSTALL. : </translation>
    </message>
    <message>
        <source>REFERENCIA: </source>
        <translation>RÉFÉRENCE : </translation>
    </message>
    <message>
        <source>BUSCAR</source>
        <translation>CHERCHER</translation>
    </message>
    <message>
        <source>Doble click para acceder al equipo o eliminarlo</source>
        <translation>Double-clic pour accéder à l'équipement ou le supprimer</translation>
    </message>
    <message>
        <source>INTRODUZCA LA CLAVE</source>
        <translation>SAISISSEZ LA CLÉ</translation>
    </message>
    <message>
        <source>ACEPTAR</source>
        <translation>ACCEPTER</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Está conectado remotamente a un equipo<byte value="xd" />
Si desea acceder a otros equipos, primero debe cerrar esta conexión</source>
        <translation>Vous êtes connecté à distance à un équipement<byte value="xd" />
Pour accéder à d'autres équipements, fermez d'abord cette connexion</translation>
    </message>
    <message>
        <source><byte value="xd" />
La clave es incorrecta.<byte value="xd" />
Por favor, entre la clave<byte value="xd" />
</source>
        <translation><byte value="xd" />
La clé est incorrecte.<byte value="xd" />
Veuillez saisir la clé<byte value="xd" />
</translation>
    </message>
    <message>
        <source><byte value="xd" />
No puede haber una referencia sin instalador<byte value="xd" />
Por favor, entre un instalador o borre la referencia<byte value="xd" />
</source>
        <translation><byte value="xd" />
Une référence ne peut pas exister sans installateur<byte value="xd" />
Veuillez saisir un installateur ou effacer la référence<byte value="xd" />
</translation>
    </message>
    <message>
        <source><byte value="xd" />
Clave demasiado corta. Mínimo 6 caracteres<byte value="xd" />
</source>
        <translation><byte value="xd" />
Clé trop courte. Minimum 6 caractères<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Programa no registrado<byte value="xd" />
No se puede acceder al servidor</source>
        <translation>Programme non enregistré<byte value="xd" />
Impossible d'accéder au serveur</translation>
    </message>
    <message>
        <source><byte value="xd" />
La clave entrada no coincide con la registrada<byte value="xd" />
Por favor, introduzca la clave correcta</source>
        <translation><byte value="xd" />
La clé saisie ne correspond pas à celle enregistrée<byte value="xd" />
Veuillez saisir la clé correcte</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>Error de conexión con el servidor: <byte value="xd" /></source>
        <translation>Erreur de connexion au serveur : <byte value="xd" /></translation>
    </message>
    <message>
        <source>Hay un equipo conectado al puerto USB.<byte value="xd" />
Desconecte el puerto USB antes de conectar por internet</source>
        <translation>Un équipement est connecté au port USB.<byte value="xd" />
Déconnectez le port USB avant de vous connecter par internet</translation>
    </message>
    <message>
        <source>Este equipo no está conectado por ADSL pero sí por GPRS<byte value="xd" />
Si quiere acceder al equipo haga doble click en la casilla de GPRS</source>
        <translation>Cet équipement n'est pas connecté par ADSL mais il l'est par GPRS<byte value="xd" />
Pour y accéder, double-cliquez sur la case GPRS</translation>
    </message>
    <message>
        <source>Este equipo no está conectado por GPRS pero sí por ADSL<byte value="xd" />
Si quiere acceder al equipo haga doble click en la casilla de ADSL</source>
        <translation>Cet équipement n'est pas connecté par GPRS mais il l'est par ADSL<byte value="xd" />
Pour y accéder, double-cliquez sur la case ADSL</translation>
    </message>
    <message>
        <source>¿Está seguro que quiere eliminar el equipo %1 ?</source>
        <translation>Voulez-vous vraiment supprimer l'équipement %1 ?</translation>
    </message>
    <message>
        <source>
Último dato recibido: 	</source>
        <translation>
Dernière donnée reçue : 	</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Coordenadas del equipo&lt;/h2&gt; </source>
        <translation>&lt;h2&gt;Coordonnées de l'équipement&lt;/h2&gt; </translation>
    </message>
    <message>
        <source>Coordenadas:</source>
        <translation>Coordonnées :</translation>
    </message>
    <message>
        <source>INFO GPS</source>
        <translation>INFO GPS</translation>
    </message>
    <message>
        <source>No se dispone de las coordenadas del equipo</source>
        <translation>Les coordonnées de l'équipement ne sont pas disponibles</translation>
    </message>
    <message>
        <source>Las coordenadas del equipo no son válidas: </source>
        <translation>Les coordonnées de l'équipement ne sont pas valides : </translation>
    </message>
    <message>
        <source>No se puede mostrar el mapa: </source>
        <translation>Impossible d'afficher la carte : </translation>
    </message>
    <message>
        <source>¡ ERROR !<byte value="xd" />Error de conexión con el servidor: <byte value="xd" />Compruebe la conexión a internet</source>
        <translation>ERREUR !<byte value="xd" />Erreur de connexion au serveur : <byte value="xd" />Vérifiez la connexion internet</translation>
    </message>
    <message>
        <source>Para acceder remotamente al circuito es necesario tenerlo identificando con el nombre de empresa y el instalador correctos</source>
        <translation>Pour accéder à distance à l'équipement, il doit être identifié avec le nom de société et l'installateur corrects</translation>
    </message>
    <message>
        <source>¡ ERROR !<byte value="xd" /></source>
        <translation>ERREUR !<byte value="xd" /></translation>
    </message>
    <message>
        <source>Formulario de registro</source>
        <translation>Formulaire d'inscription</translation>
    </message>
    <message>
        <source>CORREO ELECTRONICO:</source>
        <translation>E-MAIL :</translation>
    </message>
    <message>
        <source>CONTRASEÑA: </source>
        <translation>MOT DE PASSE : </translation>
    </message>
    <message>
        <source>ALIAS: </source>
        <translation>ALIAS : </translation>
    </message>
    <message>
        <source>CLAVE:</source>
        <translation>CLÉ :</translation>
    </message>
    <message>
        <source>Nuevo usuario</source>
        <translation>Nouvel utilisateur</translation>
    </message>
    <message>
        <source>(*) Campos obligatorios</source>
        <translation>(*) Champs obligatoires</translation>
    </message>
    <message>
        <source>Iniciar sesión</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>&lt;a href="#"&gt;¿Olvidó la contraseña?&lt;/a&gt;</source>
        <translation>&lt;a href="#"&gt;Mot de passe oublié ?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>¡ ATENCION !<byte value="xd" />Para pedir la contraseña debe entrar el Correo electrónico<byte value="xd" /></source>
        <translation>ATTENTION !<byte value="xd" />Pour demander le mot de passe, vous devez saisir l'e-mail<byte value="xd" /></translation>
    </message>
    <message>
        <source>¡ ATENCION !<byte value="xd" />Se ha enviado un mensaje a %1 para restablecer la contraseña</source>
        <translation>ATTENTION !<byte value="xd" />Un message a été envoyé à %1 pour réinitialiser le mot de passe</translation>
    </message>
    <message>
        <source>¡ ERROR !<byte value="xd" />No se podido enviar un mensaje a %1 para restablecer la contraseña</source>
        <translation>ERREUR !<byte value="xd" />Impossible d'envoyer un message à %1 pour réinitialiser le mot de passe</translation>
    </message>
    <message>
        <source>¡ ATENCION !<byte value="xd" />Se ha enviado un mensaje a %1 para su verificación<byte value="xd" />Siga las instrucciones que se indican, y después vuelva a pulsar "Nuevo Usuario"<byte value="xd" /><byte value="xd" />¡ IMPORTANTE !<byte value="xd" />Si abandona esta pantalla antes de verificar el correo, se perderán los datos introducidos</source>
        <translation>ATTENTION !<byte value="xd" />Un message a été envoyé à %1 pour sa vérification<byte value="xd" />Suivez les instructions indiquées, puis appuyez de nouveau sur "Nouvel utilisateur"<byte value="xd" /><byte value="xd" />IMPORTANT !<byte value="xd" />Si vous quittez cet écran avant de vérifier l'e-mail, les données saisies seront perdues</translation>
    </message>
    <message>
        <source>El campo Correo electrónico no puede estar vacío</source>
        <translation>Le champ E-mail ne peut pas être vide</translation>
    </message>
    <message>
        <source>El campo Contraseña no puede estar vacío</source>
        <translation>Le champ Mot de passe ne peut pas être vide</translation>
    </message>
    <message>
        <source>Contraseña demasiado corta. Mínimo 6 caracteres</source>
        <translation>Mot de passe trop court. Minimum 6 caractères</translation>
    </message>
    <message>
        <source>¡ ATENCION !<byte value="xd" />Usuario no registrado<byte value="xd" /> Si desea registrarlo pulse en "Nuevo usuario"</source>
        <translation>ATTENTION !<byte value="xd" />Utilisateur non inscrit<byte value="xd" /> Pour l'inscrire, appuyez sur "Nouvel utilisateur"</translation>
    </message>
    <message>
        <source>Faltan datos<byte value="xd" />Pulse "Nuevo usuario" para completar el registro</source>
        <translation>Données manquantes<byte value="xd" />Appuyez sur "Nouvel utilisateur" pour compléter l'inscription</translation>
    </message>
    <message>
        <source>No puede haber una referencia sin instalador<byte value="xd" />Por favor, entre un instalador o borre la referencia</source>
        <translation>Une référence ne peut pas exister sans installateur<byte value="xd" />Veuillez saisir un installateur ou effacer la référence</translation>
    </message>
    <message>
        <source>¡ ERROR !<byte value="xd" />El campo Clave no coincide con el de la base de datos<byte value="xd" />Por favor, introduzca la clave correcta</source>
        <translation>ERREUR !<byte value="xd" />Le champ Clé ne correspond pas à celui de la base de données<byte value="xd" />Veuillez saisir la clé correcte</translation>
    </message>
    <message>
        <source>La empresa, el instalador o la referencia no coinciden con los de este usuario.<byte value="xd" />Por favor, introduzca los datos correctos o registre un nuevo usuario</source>
        <translation>La société, l'installateur ou la référence ne correspondent pas à ceux de cet utilisateur.<byte value="xd" />Veuillez saisir les données correctes ou inscrire un nouvel utilisateur</translation>
    </message>
    <message>
        <source>Empresa no dada de alta<byte value="xd" />Por favor, introduzca los datos que faltan</source>
        <translation>Société non inscrite<byte value="xd" />Veuillez saisir les données manquantes</translation>
    </message>
    <message>
        <source>Correo electrónico no registrado.<byte value="xd" />Por favor, entre los datos solicitados.</source>
        <translation>E-mail non inscrit.<byte value="xd" />Veuillez saisir les données demandées.</translation>
    </message>
    <message>
        <source>Correo electrónico no verificado.<byte value="xd" />Siga las instrucciones recibidas en su correo para realizar la verificación<byte value="xd" />Y después vuelva a pulsar "Nuevo Usuario"<byte value="xd" /><byte value="xd" />¡ IMPORTANTE !<byte value="xd" />Si abandona antes de verificar el correo, se perderán los datos introducidos</source>
        <translation>E-mail non vérifié.<byte value="xd" />Suivez les instructions reçues par e-mail pour effectuer la vérification<byte value="xd" />Puis appuyez de nouveau sur "Nouvel utilisateur"<byte value="xd" /><byte value="xd" />IMPORTANT !<byte value="xd" />Si vous quittez avant de vérifier l'e-mail, les données saisies seront perdues</translation>
    </message>
    <message>
        <source>Correo electrónico incorrecto.<byte value="xd" />Por favor, asegúrese de entrar un correo válido.</source>
        <translation>E-mail incorrect.<byte value="xd" />Veuillez vous assurer de saisir un e-mail valide.</translation>
    </message>
    <message>
        <source>Contraseña inválida.<byte value="xd" />Por favor, introduzca la contraseña correcta.</source>
        <translation>Mot de passe non valide.<byte value="xd" />Veuillez saisir le mot de passe correct.</translation>
    </message>
    <message>
        <source>Demasiados intentos de cambio fallidos.<byte value="xd" />Espere un momento y vuelva a intentarlo.</source>
        <translation>Trop de tentatives échouées.<byte value="xd" />Attendez un moment et réessayez.</translation>
    </message>
    <message>
        <source>No se puede acceder ya que este usuario está inhabilitado</source>
        <translation>Accès impossible car cet utilisateur est désactivé</translation>
    </message>
    <message>
        <source>No puede acceder al programa porque no es instalador</source>
        <translation>Vous ne pouvez pas accéder au programme car vous n'êtes pas installateur</translation>
    </message>
    <message>
        <source>Error Time Out -&gt; trama: </source>
        <translation>Erreur Time Out -&gt; trame : </translation>
    </message>
    <message>
        <source>Error en el inicio de la trama: </source>
        <translation>Erreur au début de la trame : </translation>
    </message>
    <message>
        <source>Error al final de la trama: </source>
        <translation>Erreur à la fin de la trame : </translation>
    </message>
    <message>
        <source>Error CRC de la trama: </source>
        <translation>Erreur CRC de la trame : </translation>
    </message>
    <message>
        <source>No se ha encontrado ninguna actualización</source>
        <translation>Aucune mise à jour trouvée</translation>
    </message>
    <message>
        <source>No se ha podido establecer la comunicación con el servidor<byte value="xd" />
</source>
        <translation>Impossible d'établir la communication avec le serveur<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Error en la conexión TCP: <byte value="xd" />
</source>
        <translation>Erreur de connexion TCP : <byte value="xd" />
</translation>
    </message>
    <message>
        <source>No se ha podido establecer la comunicación con el servidor de actualizaciones<byte value="xd" />
Compruebe que el puerto del PC esté abierto para recibir datos</source>
        <translation>Impossible d'établir la communication avec le serveur de mises à jour<byte value="xd" />
Vérifiez que le port du PC est ouvert pour recevoir des données</translation>
    </message>
    <message>
        <source>Error de conexión con el servidor de actualizaciones: </source>
        <translation>Erreur de connexion au serveur de mises à jour : </translation>
    </message>
    <message>
        <source>Se ha perdido la comunicación con el servidor de Actualizaciones</source>
        <translation>La communication avec le serveur de mises à jour a été perdue</translation>
    </message>
    <message>
        <source>Error de conexión con el servidor de actualizaciones: <byte value="xd" />
</source>
        <translation>Erreur de connexion au serveur de mises à jour : <byte value="xd" />
</translation>
    </message>
    <message>
        <source>Servidor de actualizaciones no configurado</source>
        <translation>Serveur de mises à jour non configuré</translation>
    </message>
    <message>
        <source>ACTUALIZACION</source>
        <translation>MISE À JOUR</translation>
    </message>
    <message>
        <source>La información recibida del servidor de actualizaciones es incorrecta<byte value="xd" />
Se cierra la conexión</source>
        <translation>Les informations reçues du serveur de mises à jour sont incorrectes<byte value="xd" />
La connexion est fermée</translation>
    </message>
    <message>
        <source>No se ha podido conectar a internet</source>
        <translation>Impossible de se connecter à internet</translation>
    </message>
    <message>
        <source>ERROR EN LA ACTUALIZACION</source>
        <translation>ERREUR DE MISE À JOUR</translation>
    </message>
    <message>
        <source> No hay una nueva actualización</source>
        <translation> Aucune nouvelle mise à jour</translation>
    </message>
    <message>
        <source>Los datos recibidos para la actualización son incorrectos</source>
        <translation>Les données reçues pour la mise à jour sont incorrectes</translation>
    </message>
    <message>
        <source>ACTUALIZACION DEL KORVEL: ERROR GRAVE</source>
        <translation>MISE À JOUR DU KORVEL : ERREUR GRAVE</translation>
    </message>
    <message>
        <source>Envío ... (Bloque %1 / %2)</source>
        <translation>Envoi ... (Bloc %1 / %2)</translation>
    </message>
    <message>
        <source> Iniciando la actualización ...</source>
        <translation> Démarrage de la mise à jour ...</translation>
    </message>
    <message>
        <source>Petición bloque %1 / %2</source>
        <translation>Demande bloc %1 / %2</translation>
    </message>
    <message>
        <source><byte value="xd" />
Korvel actualizado a la versión </source>
        <translation><byte value="xd" />
Korvel mis à jour vers la version </translation>
    </message>
    <message>
        <source>ACTUALIZACION DEL KORVEL: FALLO DE CRC</source>
        <translation>MISE À JOUR DU KORVEL : ÉCHEC CRC</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSION</translation>
    </message>
    <message>
        <source>DESCARGAR</source>
        <translation>TÉLÉCHARGER</translation>
    </message>
    <message>
        <source>Versiones a actualizar:</source>
        <translation>Versions à installer :</translation>
    </message>
    <message>
        <source>Buscar nuevas versiones a actualizar</source>
        <translation>Chercher de nouvelles versions à installer</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>Está conectado remotamente a un equipo<byte value="xd" />
Antes de cambiar el idioma debe cerrar esta conexión</source>
        <translation>Vous êtes connecté à distance à un équipement<byte value="xd" />
Fermez cette connexion avant de changer de langue</translation>
    </message>
    <message>
        <source>Respuesta demasiado grande</source>
        <translation>Réponse trop volumineuse</translation>
    </message>
<message>
        <source>Los textos de los eventos se leen
de la cuenta en la nube: inicie sesión</source>
        <translation>Les textes des événements viennent
du compte dans le nuage : connectez-vous</translation>
    </message>
<message>
        <source>E/S</source>
        <translation>E/S</translation>
    </message>
    <message>
        <source>Protección de datos</source>
        <translation>Protection des données</translation>
    </message>
    <message>
        <source>Este programa guarda en este ordenador, en sus ajustes locales, el correo electrónico de su cuenta y su contraseña cifrada, para iniciar la sesión al arrancar; "Cerrar sesión" los borra.</source>
        <translation>Ce programme conserve sur cet ordinateur, dans ses réglages locaux, l'adresse e-mail de votre compte et son mot de passe chiffré, pour ouvrir la session au démarrage ; « Se déconnecter » les efface.</translation>
    </message>
    <message>
        <source>En la nube del programa se guardan su alias, su empresa, su instalador y su referencia, y el registro de las acciones hechas con los equipos (quién, cuándo y qué), que su empresa puede consultar.</source>
        <translation>Le cloud du programme conserve votre alias, votre société, votre installateur et votre référence, ainsi que le journal des actions effectuées sur les transmetteurs (qui, quand et quoi), que votre société peut consulter.</translation>
    </message>
    <message>
        <source>El servicio en la nube no está configurado:<byte value="xd" />
indique CloudAuthUrl, CloudTokenUrl, CloudDatabaseUrl y CloudApiKey en korvel.ini</source>
        <translation>Le service cloud n'est pas configuré :<byte value="xd" />
renseignez CloudAuthUrl, CloudTokenUrl, CloudDatabaseUrl et CloudApiKey dans korvel.ini</translation>
    </message>
    <message>
        <source>El servidor de actualizaciones no está configurado:<byte value="xd" />
indique UpdateServerHost, UpdateServerPort y UpdateLinkKey en korvel.ini</source>
        <translation>Le serveur de mises à jour n'est pas configuré :<byte value="xd" />
renseignez UpdateServerHost, UpdateServerPort et UpdateLinkKey dans korvel.ini</translation>
    </message>
</context>
</TS>
