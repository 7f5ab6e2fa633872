<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>NamedResources</name>
    <message>
        <source>Inicio del sistema</source>
        <translation>System start</translation>
    </message>
    <message>
        <source>Se ha generado un Reset de soft</source>
        <translation>A software reset has been generated</translation>
    </message>
    <message>
        <source>Error 0x01</source>
        <translation>Error 0x01</translation>
    </message>
    <message>
        <source>Error 0x02</source>
        <translation>Error 0x02</translation>
    </message>
    <message>
        <source>Fallo de hard</source>
        <translation>Hardware fault</translation>
    </message>
    <message>
        <source>Grabando los parámetros en la Flash</source>
        <translation>Writing the parameters to Flash</translation>
    </message>
    <message>
        <source>Leyendo los parámetros de la Flash</source>
        <translation>Reading the parameters from Flash</translation>
    </message>
    <message>
        <source>Test periódico</source>
        <translation>Periodic test</translation>
    </message>
    <message>
        <source>Se añade envio a la CRA: </source>
        <translation>Send to the ARC queued: </translation>
    </message>
    <message>
        <source>Se añade envio al servidor:</source>
        <translation>Send to the server queued:</translation>
    </message>
    <message>
        <source>Se añade envio de e-mail: </source>
        <translation>E-mail send queued: </translation>
    </message>
    <message>
        <source>Se añade envio de SMS: </source>
        <translation>SMS send queued: </translation>
    </message>
    <message>
        <source>Error al actualizar el tiempo del servidor</source>
        <translation>Error updating the server time</translation>
    </message>
    <message>
        <source>Tiempo del servidor actualizado</source>
        <translation>Server time updated</translation>
    </message>
    <message>
        <source>Comando enviado</source>
        <translation>Command sent</translation>
    </message>
    <message>
        <source>COM no inicializado</source>
        <translation>COM not initialised</translation>
    </message>
    <message>
        <source>COM inicializado</source>
        <translation>COM initialised</translation>
    </message>
    <message>
        <source>Envia Hexa por COM: </source>
        <translation>Sends Hex over COM: </translation>
    </message>
    <message>
        <source>Envia String por COM: </source>
        <translation>Sends String over COM: </translation>
    </message>
    <message>
        <source>Módulo GPRS no inicializado</source>
        <translation>GPRS module not initialised</translation>
    </message>
    <message>
        <source>Módulo GPRS inicializado</source>
        <translation>GPRS module initialised</translation>
    </message>
    <message>
        <source>Se enciende el módulo GPRS</source>
        <translation>GPRS module switched on</translation>
    </message>
    <message>
        <source>Se apaga el módulo GPRS</source>
        <translation>GPRS module switched off</translation>
    </message>
    <message>
        <source>Envío por GPRS: </source>
        <translation>Sent by GPRS: </translation>
    </message>
    <message>
        <source>SRING recibido</source>
        <translation>SRING received</translation>
    </message>
    <message>
        <source>Recibido por GPRS: </source>
        <translation>Received by GPRS: </translation>
    </message>
    <message>
        <source>GPRS: No se puede resolver el DNS</source>
        <translation>GPRS: Cannot resolve the DNS</translation>
    </message>
    <message>
        <source>GPRS: Socket abierto demasiado tiempo</source>
        <translation>GPRS: Socket open too long</translation>
    </message>
    <message>
        <source>GPRS: Error de socket</source>
        <translation>GPRS: Socket error</translation>
    </message>
    <message>
        <source>Error al actualizar el tiempo del GPRS</source>
        <translation>Error updating the GPRS time</translation>
    </message>
    <message>
        <source>Tiempo del GPRS actualizado</source>
        <translation>GPRS time updated</translation>
    </message>
    <message>
        <source>Módulo GPRS detectado</source>
        <translation>GPRS module detected</translation>
    </message>
    <message>
        <source>Falta el PIN</source>
        <translation>PIN missing</translation>
    </message>
    <message>
        <source>Buscando la SIM</source>
        <translation>Looking for the SIM</translation>
    </message>
    <message>
        <source>SIM y PIN correctos</source>
        <translation>SIM and PIN correct</translation>
    </message>
    <message>
        <source>Módulo GPRS preparado</source>
        <translation>GPRS module ready</translation>
    </message>
    <message>
        <source>Conexión GPRS creada</source>
        <translation>GPRS connection created</translation>
    </message>
    <message>
        <source>GPRS: Envío a la CRA (borrado): </source>
        <translation>GPRS: Sent to the ARC (erased): </translation>
    </message>
    <message>
        <source>GPRS: Envío a la CRA: </source>
        <translation>GPRS: Sent to the ARC: </translation>
    </message>
    <message>
        <source>GPRS: E-mail enviado: </source>
        <translation>GPRS: E-mail sent: </translation>
    </message>
    <message>
        <source>GPRS: E-mail enviado (borrado):</source>
        <translation>GPRS: E-mail sent (erased):</translation>
    </message>
    <message>
        <source>GPRS: SMS enviado: </source>
        <translation>GPRS: SMS sent: </translation>
    </message>
    <message>
        <source>GPRS: SMS enviado (borrado):</source>
        <translation>GPRS: SMS sent (erased):</translation>
    </message>
    <message>
        <source>GPRS: SMS recibido</source>
        <translation>GPRS: SMS received</translation>
    </message>
    <message>
        <source>GPRS: Entrada en bidireccional con la Central</source>
        <translation>GPRS: Bidirectional mode with the fire panel entered</translation>
    </message>
    <message>
        <source>GPRS: Salida de bidireccional con la Central</source>
        <translation>GPRS: Bidirectional mode with the fire panel left</translation>
    </message>
    <message>
        <source>Ethernet desactivado</source>
        <translation>Ethernet disabled</translation>
    </message>
    <message>
        <source>Ethernet activado</source>
        <translation>Ethernet enabled</translation>
    </message>
    <message>
        <source>ADSL: LinkDown</source>
        <translation>ADSL: LinkDown</translation>
    </message>
    <message>
        <source>ADSL: LinkUp</source>
        <translation>ADSL: LinkUp</translation>
    </message>
    <message>
        <source>ADSL: 10 MBit/Full</source>
        <translation>ADSL: 10 MBit/Full</translation>
    </message>
    <message>
        <source>ADSL: Error de negociación</source>
        <translation>ADSL: Negotiation error</translation>
    </message>
    <message>
        <source>ADSL: DhcpAddress</source>
        <translation>ADSL: DhcpAddress</translation>
    </message>
    <message>
        <source>ADSL: Respuesta recibida de la CRA: </source>
        <translation>ADSL: Reply received from the ARC: </translation>
    </message>
    <message>
        <source>ADSL: Socket abierto a la CRA</source>
        <translation>ADSL: Socket to the ARC open</translation>
    </message>
    <message>
        <source>ADSL: Socket cerrado a la CRA</source>
        <translation>ADSL: Socket to the ARC closed</translation>
    </message>
    <message>
        <source>ADSL: Resolviendo DNS...</source>
        <translation>ADSL: Resolving DNS...</translation>
    </message>
    <message>
        <source>ADSL: Envío a la CRA (borrado): </source>
        <translation>ADSL: Sent to the ARC (erased): </translation>
    </message>
    <message>
        <source>ADSL: Envío a la CRA: </source>
        <translation>ADSL: Sent to the ARC: </translation>
    </message>
    <message>
        <source>ADSL: Inicio de la conexión con el servidor</source>
        <translation>ADSL: Connection to the server started</translation>
    </message>
    <message>
        <source>ADSL: Conectado a la red</source>
        <translation>ADSL: Connected to the network</translation>
    </message>
    <message>
        <source>ADSL: Conectado al servidor</source>
        <translation>ADSL: Connected to the server</translation>
    </message>
    <message>
        <source>ADSL: Suscrito al servidor</source>
        <translation>ADSL: Subscribed to the server</translation>
    </message>
    <message>
        <source>ADSL: Error de conexión con el servidor</source>
        <translation>ADSL: Server connection error</translation>
    </message>
    <message>
        <source>ADSL: Error de conexión a la red</source>
        <translation>ADSL: Network connection error</translation>
    </message>
    <message>
        <source>ADSL: Error de respuesta del servidor</source>
        <translation>ADSL: Server reply error</translation>
    </message>
    <message>
        <source>ADSL: Envío al servidor</source>
        <translation>ADSL: Sent to the server</translation>
    </message>
    <message>
        <source>ADSL: Envío de e-mail (borrado): </source>
        <translation>ADSL: E-mail sent (erased): </translation>
    </message>
    <message>
        <source>ADSL: Envío de e-mail: </source>
        <translation>ADSL: E-mail sent: </translation>
    </message>
    <message>
        <source>ADSL: Entrada en bidireccional con la Central</source>
        <translation>ADSL: Bidirectional mode with the fire panel entered</translation>
    </message>
    <message>
        <source>ADSL: Salida de bidireccional con la Central</source>
        <translation>ADSL: Bidirectional mode with the fire panel left</translation>
    </message>
    <message>
        <source>E/S no inicializadas</source>
        <translation>I/O not initialised</translation>
    </message>
    <message>
        <source>E/S inicializadas</source>
        <translation>I/O initialised</translation>
    </message>
    <message>
        <source>Entrada disparada: </source>
        <translation>Input triggered: </translation>
    </message>
    <message>
        <source>Entrada restaurada: </source>
        <translation>Input restored: </translation>
    </message>
    <message>
        <source>Salida disparada: </source>
        <translation>Output triggered: </translation>
    </message>
    <message>
        <source>Salida restaurada: </source>
        <translation>Output restored: </translation>
    </message>
    <message>
        <source>No se permite modificar la salida: </source>
        <translation>Changing the output is not allowed: </translation>
    </message>
    <message>
        <source>Pérdida de </source>
        <translation>Loss of </translation>
    </message>
    <message>
        <source>Recuperado </source>
        <translation>Restored </translation>
    </message>
    <message>
        <source>Tamper disparado</source>
        <translation>Tamper triggered</translation>
    </message>
    <message>
        <source>Alimentación recuperada</source>
        <translation>Power supply restored</translation>
    </message>
    <message>
        <source>Alimentación baja</source>
        <translation>Power supply low</translation>
    </message>
    <message>
        <source>Tamper restaurado</source>
        <translation>Tamper restored</translation>
    </message>
    <message>
        <source>Se ha perdido la comuniación con la Central</source>
        <translation>Communication with the fire panel lost</translation>
    </message>
    <message>
        <source>ERROR de Checksum</source>
        <translation>Checksum ERROR</translation>
    </message>
    <message>
        <source>La Central responde</source>
        <translation>The fire panel answers</translation>
    </message>
    <message>
        <source>Datos recibidos: </source>
        <translation>Data received: </translation>
    </message>
    <message>
        <source>Envia comando a la Central: </source>
        <translation>Sends command to the fire panel: </translation>
    </message>
    <message>
        <source>Comando de Telecontrol: </source>
        <translation>Remote control command: </translation>
    </message>
    <message>
        <source>Pérdida de comunicación con la Central</source>
        <translation>Loss of communication with the fire panel</translation>
    </message>
    <message>
        <source>Recuperación de comunicación con la Central</source>
        <translation>Communication with the fire panel restored</translation>
    </message>
    <message>
        <source>ERROR de cheksum</source>
        <translation>Checksum ERROR</translation>
    </message>
    <message>
        <source>Recibido de la Central: </source>
        <translation>Received from the fire panel: </translation>
    </message>
    <message>
        <source>Bireccional recibido de la Central: </source>
        <translation>Bidirectional received from the fire panel: </translation>
    </message>
    <message>
        <source>paso a Pruebas z.</source>
        <translation>test started z.</translation>
    </message>
    <message>
        <source>fin de pruebas z.</source>
        <translation>end of test z.</translation>
    </message>
    <message>
        <source>paso a Alarma z.</source>
        <translation>alarm started z.</translation>
    </message>
    <message>
        <source>fin de alarma z.</source>
        <translation>end of alarm z.</translation>
    </message>
    <message>
        <source>paso a Averia z.</source>
        <translation>fault started z.</translation>
    </message>
    <message>
        <source>fin de averia z.</source>
        <translation>end of fault z.</translation>
    </message>
    <message>
        <source>paso a Desconexion z.</source>
        <translation>disablement started z.</translation>
    </message>
    <message>
        <source>fin de desconexion z.</source>
        <translation>end of disablement z.</translation>
    </message>
    <message>
        <source>Fallo de comunicación entre interface y Central</source>
        <translation>Communication failure between interface and fire panel</translation>
    </message>
    <message>
        <source>Recuperación de comunicación entre interface y Central</source>
        <translation>Communication restored between interface and fire panel</translation>
    </message>
    <message>
        <source>Envía comando de usuario a la Central</source>
        <translation>Sends user command to the fire panel</translation>
    </message>
    <message>
        <source>Recibido de Central:</source>
        <translation>Received from fire panel:</translation>
    </message>
    <message>
        <source>Sin comunicación con la Central</source>
        <translation>No communication with the fire panel</translation>
    </message>
    <message>
        <source>Respuesta Central</source>
        <translation>Fire panel reply</translation>
    </message>
    <message>
        <source>Checksum ERROR</source>
        <translation>Checksum ERROR</translation>
    </message>
    <message>
        <source>Paso a Alarma Detector z.</source>
        <translation>Detector alarm started z.</translation>
    </message>
    <message>
        <source>Fin de alarma Detector z.</source>
        <translation>End of detector alarm z.</translation>
    </message>
    <message>
        <source>Paso a Alarma Pulsador z.</source>
        <translation>Call point alarm started z.</translation>
    </message>
    <message>
        <source>Fin de alarma Pulsador z.</source>
        <translation>End of call point alarm z.</translation>
    </message>
    <message>
        <source>Paso a Averia z.</source>
        <translation>Fault started z.</translation>
    </message>
    <message>
        <source>Fin de averia z.</source>
        <translation>End of fault z.</translation>
    </message>
    <message>
        <source>Paso a Desconexion z.</source>
        <translation>Disablement started z.</translation>
    </message>
    <message>
        <source>Fin de desconexion z.</source>
        <translation>End of disablement z.</translation>
    </message>
    <message>
        <source>Paso a Pruebas z.</source>
        <translation>Test started z.</translation>
    </message>
    <message>
        <source>Fin de pruebas z.</source>
        <translation>End of test z.</translation>
    </message>
    <message>
        <source>Paso a Alarma en Pruebas z.</source>
        <translation>Alarm in test started z.</translation>
    </message>
    <message>
        <source>Fin de alarma en Pruebas z.</source>
        <translation>End of alarm in test z.</translation>
    </message>
    <message>
        <source>Fallo 220V</source>
        <translation>220V failure</translation>
    </message>
    <message>
        <source>Recuperado 220V</source>
        <translation>220V restored</translation>
    </message>
    <message>
        <source>Fallo Bateria</source>
        <translation>Battery failure</translation>
    </message>
    <message>
        <source>Recuperado Bateria</source>
        <translation>Battery restored</translation>
    </message>
    <message>
        <source>Alarma sensor</source>
        <translation>Sensor alarm</translation>
    </message>
    <message>
        <source>Alarma técnica</source>
        <translation>Technical alarm</translation>
    </message>
    <message>
        <source>Alarma detector Esclavo</source>
        <translation>Slave detector alarm</translation>
    </message>
    <message>
        <source>Alarma temperatura</source>
        <translation>Temperature alarm</translation>
    </message>
    <message>
        <source>Alarma humo</source>
        <translation>Smoke alarm</translation>
    </message>
    <message>
        <source>Alarma pulsador Esclavo</source>
        <translation>Slave call point alarm</translation>
    </message>
    <message>
        <source>Alarma pulsador (Call Point)</source>
        <translation>Call point alarm (Call Point)</translation>
    </message>
    <message>
        <source>Alarma pulsador Exterior</source>
        <translation>External call point alarm</translation>
    </message>
    <message>
        <source>Alarma prueba incendio</source>
        <translation>Fire test alarm</translation>
    </message>
    <message>
        <source>Alarma prueba no configurado</source>
        <translation>Test alarm not configured</translation>
    </message>
    <message>
        <source>Avería comunicación repetidora</source>
        <translation>Fault repeater communication</translation>
    </message>
    <message>
        <source>Avería comunicación central</source>
        <translation>Fault fire panel communication</translation>
    </message>
    <message>
        <source>Avería comunicación controladora</source>
        <translation>Fault controller communication</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo 'Remote'</source>
        <translation>Fault 'Remote' module comm.</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo CID</source>
        <translation>Fault CID module communication</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo Red2</source>
        <translation>Fault Red2 module communication</translation>
    </message>
    <message>
        <source>Avería cargador baterías</source>
        <translation>Fault battery charger</translation>
    </message>
    <message>
        <source>Avería batería averiada</source>
        <translation>Fault battery faulty</translation>
    </message>
    <message>
        <source>Avería sin batería</source>
        <translation>Fault no battery</translation>
    </message>
    <message>
        <source>Avería batería descargada</source>
        <translation>Fault battery discharged</translation>
    </message>
    <message>
        <source>Avería batería sobrecargada</source>
        <translation>Fault battery overcharged</translation>
    </message>
    <message>
        <source>Avería baja tensión</source>
        <translation>Fault low voltage</translation>
    </message>
    <message>
        <source>Avería sobretensión</source>
        <translation>Fault overvoltage</translation>
    </message>
    <message>
        <source>Avería no alimentación</source>
        <translation>Fault no power supply</translation>
    </message>
    <message>
        <source>Avería salida 30v</source>
        <translation>Fault 30v output</translation>
    </message>
    <message>
        <source>Avería bucle cortocircuito</source>
        <translation>Fault loop short circuit</translation>
    </message>
    <message>
        <source>Avería sensor</source>
        <translation>Fault sensor</translation>
    </message>
    <message>
        <source>Avería suciedad</source>
        <translation>Fault dirt</translation>
    </message>
    <message>
        <source>Avería bucle abierto</source>
        <translation>Fault loop open</translation>
    </message>
    <message>
        <source>Avería consumo bucle</source>
        <translation>Fault loop consumption</translation>
    </message>
    <message>
        <source>Avería punto no contesta</source>
        <translation>Fault point not answering</translation>
    </message>
    <message>
        <source>Avería KMAY cortocircuito</source>
        <translation>Fault KMAY short circuit</translation>
    </message>
    <message>
        <source>Avería KMAY circuito abierto</source>
        <translation>Fault KMAY open circuit</translation>
    </message>
    <message>
        <source>Avería MSTAY cortocircuito</source>
        <translation>Fault MSTAY short circuit</translation>
    </message>
    <message>
        <source>Avería MSTAY circuito abierto</source>
        <translation>Fault MSTAY open circuit</translation>
    </message>
    <message>
        <source>Avería técnica</source>
        <translation>Technical fault</translation>
    </message>
    <message>
        <source>Avería Relé linea abierta</source>
        <translation>Fault relay open line</translation>
    </message>
    <message>
        <source>Avería Relé cortocircuito</source>
        <translation>Fault relay short circuit</translation>
    </message>
    <message>
        <source>Avería Relé no activo</source>
        <translation>Fault relay not active</translation>
    </message>
    <message>
        <source>Avería Relé 24V</source>
        <translation>Fault relay 24V</translation>
    </message>
    <message>
        <source> Punto Anulado</source>
        <translation> Point disabled</translation>
    </message>
    <message>
        <source> Zona anulada</source>
        <translation> Zone disabled</translation>
    </message>
    <message>
        <source>AVERIA EN LAZO</source>
        <translation>LOOP FAULT</translation>
    </message>
    <message>
        <source>AVERIA EN SIRENAS</source>
        <translation>SOUNDER FAULT</translation>
    </message>
    <message>
        <source>AVERIA DE ALIMENTACION</source>
        <translation>POWER SUPPLY FAULT</translation>
    </message>
    <message>
        <source>AVERIA DERIV. A TIERRA</source>
        <translation>EARTH FAULT</translation>
    </message>
    <message>
        <source>AVERIA FUERA DE SERVICIO</source>
        <translation>OUT OF SERVICE FAULT</translation>
    </message>
    <message>
        <source>AVERIA DE SISTEMA</source>
        <translation>SYSTEM FAULT</translation>
    </message>
    <message>
        <source>AVERIA EN RS-485/232</source>
        <translation>RS-485/232 FAULT</translation>
    </message>
    <message>
        <source>ELEMENTO NO RESPONDE</source>
        <translation>DEVICE NOT RESPONDING</translation>
    </message>
    <message>
        <source>RESPUESTA DOBLE</source>
        <translation>DOUBLE RESPONSE</translation>
    </message>
    <message>
        <source>TIPO CAMBIADO</source>
        <translation>TYPE CHANGED</translation>
    </message>
    <message>
        <source>CORTE EN ...</source>
        <translation>OPEN CIRCUIT ON ...</translation>
    </message>
    <message>
        <source>CRUCE EN ...</source>
        <translation>SHORT CIRCUIT ON ...</translation>
    </message>
    <message>
        <source>ELEMENTO SUCIO</source>
        <translation>DIRTY DEVICE</translation>
    </message>
    <message>
        <source>ACTIVACIÓN MANUAL DE EVACUACIÓN</source>
        <translation>MANUAL EVACUATION ACTIVATION</translation>
    </message>
    <message>
        <source>DISPARO DE SIRENAS MANUAL</source>
        <translation>MANUAL SOUNDER ACTIVATION</translation>
    </message>
    <message>
        <source>DESCONEXION DE ZONA</source>
        <translation>ZONE DISABLEMENT</translation>
    </message>
    <message>
        <source>DESCONEXION DE RELES</source>
        <translation>RELAY DISABLEMENT</translation>
    </message>
    <message>
        <source>DESCONEXION DE SIRENAS</source>
        <translation>SOUNDER DISABLEMENT</translation>
    </message>
    <message>
        <source>DESCONEXION DE ELEMENTO</source>
        <translation>DEVICE DISABLEMENT</translation>
    </message>
    <message>
        <source>    Enterado    </source>
        <translation>  Acknowledged  </translation>
    </message>
    <message>
        <source>FALLO DE 24V EN MÓDULO</source>
        <translation>24V FAILURE IN MODULE</translation>
    </message>
    <message>
        <source>SEÑAL TÉCNICA</source>
        <translation>TECHNICAL SIGNAL</translation>
    </message>
    <message>
        <source>BATERIA PRIMARIA (RADIO)</source>
        <translation>PRIMARY BATTERY (RADIO)</translation>
    </message>
    <message>
        <source>BATERIA SECUNDARIA (RADIO)</source>
        <translation>SECONDARY BATTERY (RADIO)</translation>
    </message>
    <message>
        <source>TAMPER ABIERTO (RADIO)</source>
        <translation>TAMPER OPEN (RADIO)</translation>
    </message>
    <message>
        <source>ERROR FATAL (RADIO)</source>
        <translation>FATAL ERROR (RADIO)</translation>
    </message>
    <message>
        <source>ERROR DE RADIOFRECUENCIA</source>
        <translation>RADIO FREQUENCY ERROR</translation>
    </message>
</context>
<context>
    <name>Tx</name>
    <message>
        <source>SIN   CONEXION</source>
        <translation>NO   CONNECTION</translation>
    </message>
    <message>
        <source>        Registrado por: </source>
        <translation>        Registered by: </translation>
    </message>
    <message>
        <source>        sin internet</source>
        <translation>        no internet</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Cerrar sesión</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Programación</source>
        <translation>Programming</translation>
    </message>
    <message>
        <source>Leer el circuito</source>
        <translation>Read the communicator</translation>
    </message>
    <message>
        <source>Programar el circuito</source>
        <translation>Program the communicator</translation>
    </message>
    <message>
        <source>Restaurar los valores de fábrica</source>
        <translation>Restore factory settings</translation>
    </message>
    <message>
        <source>Importar datos de plantilla</source>
        <translation>Import template data</translation>
    </message>
    <message>
        <source>Guardar plantilla</source>
        <translation>Save template</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Comunicación</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Remota</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>About</translation>
    </message>
    <message>
        <source>COMUNICACION REMOTA</source>
        <translation>REMOTE LINK</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Prog</source>
        <translation>Prog</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Actual.</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Registro</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Error de conexión con el servidor<byte value="xd" /></source>
        <translation>Server connection error<byte value="xd" /></translation>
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
A copy of this program is already running <byte value="xd" />
maximise it from the Windows taskbar.<byte value="xd" />
<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Listado de teléfonos (*.txt)</source>
        <translation>Telephone list (*.txt)</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Error de acceso a la base de datos: </source>
        <translation>Database access error: </translation>
    </message>
    <message>
        <source>Sin conexión a internet no se puede leer el listado de teléfonos</source>
        <translation>Without an internet connection the telephone list cannot be read</translation>
    </message>
    <message>
        <source>No se han podido guardar: </source>
        <translation>Could not be saved: </translation>
    </message>
    <message>
        <source>No se han podido borrar: </source>
        <translation>Could not be deleted: </translation>
    </message>
    <message>
        <source>Importar el listado de teléfonos</source>
        <translation>Import the telephone list</translation>
    </message>
    <message>
        <source>Fichero error</source>
        <translation>File error</translation>
    </message>
    <message>
        <source><byte value="xd" />
<byte value="xd" />
Este fichero no es correcto</source>
        <translation><byte value="xd" />
<byte value="xd" />
This file is not valid</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Teléfonos</source>
        <translation>Phones</translation>
    </message>
    <message>
        <source>Referencia </source>
        <translation>Reference </translation>
    </message>
    <message>
        <source>Habilita</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Botón</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Exportar el listado de teléfonos</source>
        <translation>Export the telephone list</translation>
    </message>
    <message>
        <source>CONFIRMACION</source>
        <translation>CONFIRMATION</translation>
    </message>
    <message>
        <source>Este fichero ya existe, ¿desea sobreescribirlo?</source>
        <translation>This file already exists, do you want to overwrite it?</translation>
    </message>
    <message>
        <source>     Sí    </source>
        <translation>     Yes   </translation>
    </message>
    <message>
        <source>    No    </source>
        <translation>    No    </translation>
    </message>
    <message>
        <source>Una celda contiene ","</source>
        <translation>A cell contains ","</translation>
    </message>
    <message>
        <source>Sin conexión a internet no se puede leer el listado de usuarios</source>
        <translation>Without an internet connection the user list cannot be read</translation>
    </message>
    <message>
        <source>Este email no existe</source>
        <translation>This e-mail does not exist</translation>
    </message>
    <message>
        <source>Selecciona</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>no se puede crear </source>
        <translation>cannot create </translation>
    </message>
    <message>
        <source>Abierta</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Cerrada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Orden de abrir</source>
        <translation>Order to open</translation>
    </message>
    <message>
        <source>Orden de cerrar</source>
        <translation>Order to close</translation>
    </message>
    <message>
        <source>Abriendo</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Cerrando</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Llamada recibida: abriendo puerta</source>
        <translation>Call received: opening door</translation>
    </message>
    <message>
        <source>Fuera del horario permitido</source>
        <translation>Outside the allowed hours</translation>
    </message>
    <message>
        <source>Número no habilitado</source>
        <translation>Number not enabled</translation>
    </message>
    <message>
        <source>Número no registrado</source>
        <translation>Number not registered</translation>
    </message>
    <message>
        <source>Orden dada a la Central</source>
        <translation>Order given to the fire panel</translation>
    </message>
    <message>
        <source>Orden dada a las Salidas</source>
        <translation>Order given to the outputs</translation>
    </message>
    <message>
        <source>Usuario fuera del horario permitido</source>
        <translation>User outside the allowed hours</translation>
    </message>
    <message>
        <source>Usuario no habilitado</source>
        <translation>User not enabled</translation>
    </message>
    <message>
        <source>Usuario demasiado lejos</source>
        <translation>User too far away</translation>
    </message>
    <message>
        <source>Posición del usuario desconocida</source>
        <translation>User position unknown</translation>
    </message>
    <message>
        <source>Posición del equipo no registrada</source>
        <translation>Device position not registered</translation>
    </message>
    <message>
        <source>Entrada no activada</source>
        <translation>Input not activated</translation>
    </message>
    <message>
        <source>REGISTRO DE EVENTOS</source>
        <translation>EVENT LOG</translation>
    </message>
    <message>
        <source>Exportar a Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Leer los eventos</source>
        <translation>Read the events</translation>
    </message>
    <message>
        <source>A partir de: </source>
        <translation>From: </translation>
    </message>
    <message>
        <source>No hay conexión a internet</source>
        <translation>No internet connection</translation>
    </message>
    <message>
        <source>Central en telecontrol<byte value="xd" />No se puede acceder a la programación</source>
        <translation>Fire panel under remote control<byte value="xd" />The programming cannot be accessed</translation>
    </message>
    <message>
        <source> No hay ningún equipo conectado</source>
        <translation> No device connected</translation>
    </message>
    <message>
        <source>Sin conexión a internet no se puede leer el histórico</source>
        <translation>Without an internet connection the history cannot be read</translation>
    </message>
    <message>
        <source>No se ha podido exportar el registro: </source>
        <translation>The log could not be exported: </translation>
    </message>
    <message>
        <source>No se puede exportar a Excel porque no está instalado</source>
        <translation>Cannot export to Excel because it is not installed</translation>
    </message>
    <message>
        <source>no se puede usar la carpeta temporal</source>
        <translation>the temporary folder cannot be used</translation>
    </message>
    <message>
        <source>no se puede abrir la aplicación de hojas de cálculo</source>
        <translation>the spreadsheet application cannot be opened</translation>
    </message>
    <message>
        <source>Alies</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Porta tancada</source>
        <translation>Door closed</translation>
    </message>
    <message>
        <source><byte value="xd" />Compruebe la conexión a internet</source>
        <translation><byte value="xd" />Check the internet connection</translation>
    </message>
    <message>
        <source>No se ha podido enviar la orden</source>
        <translation>The command could not be sent</translation>
    </message>
    <message>
        <source>Cerrado</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Puerto no válido</source>
        <translation>Invalid port</translation>
    </message>
    <message>
        <source>Dirección no válida</source>
        <translation>Invalid address</translation>
    </message>
    <message>
        <source>Asegúrese que la IP y el puerto coinciden con los del programa AGE44</source>
        <translation>Make sure the IP and the port match those of the AGE44 program</translation>
    </message>
    <message>
        <source>Programa de la Central</source>
        <translation>Fire panel program</translation>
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
        <translation>Exit, no changes</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>El puerto no puede estar vacío<byte value="xd" /></source>
        <translation>The port cannot be empty<byte value="xd" /></translation>
    </message>
    <message>
        <source>Error al acceder a la IP de la Central : <byte value="xd" /></source>
        <translation>Error accessing the fire panel IP : <byte value="xd" /></translation>
    </message>
    <message>
        <source>Código CID</source>
        <translation>CID code</translation>
    </message>
    <message>
        <source>Tipo evento</source>
        <translation>Event type</translation>
    </message>
    <message>
        <source>Texto del mensaje</source>
        <translation>Message text</translation>
    </message>
    <message>
        <source>Alarma</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source> Avería</source>
        <translation> Fault</translation>
    </message>
    <message>
        <source> Desconexión</source>
        <translation> Disablement</translation>
    </message>
    <message>
        <source> Prueba</source>
        <translation> Test</translation>
    </message>
    <message>
        <source> Comunicación con la Central</source>
        <translation> Fire panel communication</translation>
    </message>
    <message>
        <source> Perdida tensión 230V</source>
        <translation> 230V mains loss</translation>
    </message>
    <message>
        <source> Fallo Alimentación principal</source>
        <translation> Main power supply failure</translation>
    </message>
    <message>
        <source> Batería baja</source>
        <translation> Low battery</translation>
    </message>
    <message>
        <source> Fallo de tierra</source>
        <translation> Earth fault</translation>
    </message>
    <message>
        <source> Alarma pulsador</source>
        <translation> Call point alarm</translation>
    </message>
    <message>
        <source> Alarma detector</source>
        <translation> Detector alarm</translation>
    </message>
    <message>
        <source> Avería línea Abierta</source>
        <translation> Fault open line</translation>
    </message>
    <message>
        <source> Avería línea Cruzada</source>
        <translation> Fault shorted line</translation>
    </message>
    <message>
        <source> Punto Anulado</source>
        <translation> Point disabled</translation>
    </message>
    <message>
        <source> Punto en pruebas</source>
        <translation> Point in test</translation>
    </message>
    <message>
        <source> Alarma Pulsador Prueba</source>
        <translation> Call point test alarm</translation>
    </message>
    <message>
        <source> Alarma Detector Prueba</source>
        <translation> Detector test alarm</translation>
    </message>
    <message>
        <source> Relé Anulado</source>
        <translation> Relay disabled</translation>
    </message>
    <message>
        <source> Relé Avería línea Abierta</source>
        <translation> Relay fault open line</translation>
    </message>
    <message>
        <source> Relé Avería línea Cruzada</source>
        <translation> Relay fault shorted line</translation>
    </message>
    <message>
        <source> Relé Avería 24V</source>
        <translation> Relay fault 24V</translation>
    </message>
    <message>
        <source> Relé Prealarma</source>
        <translation> Relay pre-alarm</translation>
    </message>
    <message>
        <source> Relé Disparo</source>
        <translation> Relay triggered</translation>
    </message>
    <message>
        <source>Relé Aborto</source>
        <translation>Relay abort</translation>
    </message>
    <message>
        <source> Relé Sirena 1 avería línea Abierta</source>
        <translation> Relay sounder 1 fault open line</translation>
    </message>
    <message>
        <source> Relé Sirena 1 avería línea Cruzada</source>
        <translation> Relay sounder 1 fault shorted line</translation>
    </message>
    <message>
        <source> Relé Sirena 1 disparo</source>
        <translation> Relay sounder 1 triggered</translation>
    </message>
    <message>
        <source> Relé Sirena 2 avería línea Abierta</source>
        <translation> Relay sounder 2 fault open line</translation>
    </message>
    <message>
        <source> Relé Sirena 2 avería línea Cruzada</source>
        <translation> Relay sounder 2 fault shorted line</translation>
    </message>
    <message>
        <source> Relé Sirena 2 disparo</source>
        <translation> Relay sounder 2 triggered</translation>
    </message>
    <message>
        <source> Relé Avería General línea Abierta</source>
        <translation> Relay general fault open line</translation>
    </message>
    <message>
        <source> Relé Avería General línea Cruzada</source>
        <translation> Relay general fault shorted line</translation>
    </message>
    <message>
        <source> Relé Avería General disparo</source>
        <translation> Relay general fault triggered</translation>
    </message>
    <message>
        <source> Fuente aliment. Avería cargador</source>
        <translation> Power supply charger fault</translation>
    </message>
    <message>
        <source> Fuente aliment. Avería batería descargada</source>
        <translation> Power supply battery discharged</translation>
    </message>
    <message>
        <source> Fuente aliment. Avería sin red</source>
        <translation> Power supply mains fault</translation>
    </message>
    <message>
        <source> Fuente aliment. Avería 30V</source>
        <translation> Power supply 30V fault</translation>
    </message>
    <message>
        <source> Avería batería descargada</source>
        <translation> Fault battery discharged</translation>
    </message>
    <message>
        <source> Fallo circuito abierto</source>
        <translation> Open circuit failure</translation>
    </message>
    <message>
        <source> Fallo cortocircuito</source>
        <translation> Short circuit failure</translation>
    </message>
    <message>
        <source> Zona anulada</source>
        <translation> Zone disabled</translation>
    </message>
    <message>
        <source> Zona en pruebas</source>
        <translation> Zone in test</translation>
    </message>
    <message>
        <source> Avería cargador baterías</source>
        <translation> Battery charger fault</translation>
    </message>
    <message>
        <source> Avería fallo de baterías</source>
        <translation> Battery failure fault</translation>
    </message>
    <message>
        <source> Avería de la central fallo 220V</source>
        <translation> Fire panel 220V failure</translation>
    </message>
    <message>
        <source> Sirenas fallo/anuladas</source>
        <translation> Sounders failed/disabled</translation>
    </message>
    <message>
        <source> Av. sirenas anuladas</source>
        <translation> Flt sounders disabled</translation>
    </message>
    <message>
        <source>Alarma sensor</source>
        <translation>Sensor alarm</translation>
    </message>
    <message>
        <source>Alarma técnica</source>
        <translation>Technical alarm</translation>
    </message>
    <message>
        <source>Alarma detector Esclavo</source>
        <translation>Slave detector alarm</translation>
    </message>
    <message>
        <source>Alarma temperatura</source>
        <translation>Temperature alarm</translation>
    </message>
    <message>
        <source>Alarma humo</source>
        <translation>Smoke alarm</translation>
    </message>
    <message>
        <source>Alarma pulsador Esclavo</source>
        <translation>Slave call point alarm</translation>
    </message>
    <message>
        <source>Alarma pulsador (Call Point)</source>
        <translation>Call point alarm (Call Point)</translation>
    </message>
    <message>
        <source>Alarma pulsador Exterior</source>
        <translation>External call point alarm</translation>
    </message>
    <message>
        <source>Alarma prueba incendio</source>
        <translation>Fire test alarm</translation>
    </message>
    <message>
        <source>Alarma prueba no configurado</source>
        <translation>Test alarm not configured</translation>
    </message>
    <message>
        <source>Avería comunicación repetidora</source>
        <translation>Fault repeater communication</translation>
    </message>
    <message>
        <source>Avería comunicación central</source>
        <translation>Fault fire panel communication</translation>
    </message>
    <message>
        <source>Avería comunicación controladora</source>
        <translation>Fault controller communication</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo 'Remote'</source>
        <translation>Fault 'Remote' module comm.</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo CID</source>
        <translation>Fault CID module communication</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo Red2</source>
        <translation>Fault Red2 module communication</translation>
    </message>
    <message>
        <source>Avería cargador baterías</source>
        <translation>Fault battery charger</translation>
    </message>
    <message>
        <source>Avería batería averiada</source>
        <translation>Fault battery faulty</translation>
    </message>
    <message>
        <source>Avería sin batería</source>
        <translation>Fault no battery</translation>
    </message>
    <message>
        <source>Avería batería descargada</source>
        <translation>Fault battery discharged</translation>
    </message>
    <message>
        <source>Avería batería sobrecargada</source>
        <translation>Fault battery overcharged</translation>
    </message>
    <message>
        <source>Avería baja tensión</source>
        <translation>Fault low voltage</translation>
    </message>
    <message>
        <source>Avería sobretensión</source>
        <translation>Fault overvoltage</translation>
    </message>
    <message>
        <source>Avería no alimentación</source>
        <translation>Fault no power supply</translation>
    </message>
    <message>
        <source>Avería salida 30v</source>
        <translation>Fault 30v output</translation>
    </message>
    <message>
        <source>Avería bucle cortocircuito</source>
        <translation>Fault loop short circuit</translation>
    </message>
    <message>
        <source>Avería sensor</source>
        <translation>Fault sensor</translation>
    </message>
    <message>
        <source>Avería suciedad</source>
        <translation>Fault dirt</translation>
    </message>
    <message>
        <source>Avería bucle abierto</source>
        <translation>Fault loop open</translation>
    </message>
    <message>
        <source>Avería consumo bucle</source>
        <translation>Fault loop consumption</translation>
    </message>
    <message>
        <source>Avería punto no contesta</source>
        <translation>Fault point not answering</translation>
    </message>
    <message>
        <source>Avería KMAY cortocircuito</source>
        <translation>Fault KMAY short circuit</translation>
    </message>
    <message>
        <source>Avería KMAY circuito abierto</source>
        <translation>Fault KMAY open circuit</translation>
    </message>
    <message>
        <source>Avería MSTAY cortocircuito</source>
        <translation>Fault MSTAY short circuit</translation>
    </message>
    <message>
        <source>Avería MSTAY circuito abierto</source>
        <translation>Fault MSTAY open circuit</translation>
    </message>
    <message>
        <source>Avería técnica</source>
        <translation>Technical fault</translation>
    </message>
    <message>
        <source>Avería Relé linea abierta</source>
        <translation>Fault relay open line</translation>
    </message>
    <message>
        <source>Avería Relé cortocircuito</source>
        <translation>Fault relay short circuit</translation>
    </message>
    <message>
        <source>Avería Relé no activo</source>
        <translation>Fault relay not active</translation>
    </message>
    <message>
        <source>Avería Relé 24V</source>
        <translation>Fault relay 24V</translation>
    </message>
    <message>
        <source>Pérdida GSM</source>
        <translation>GSM loss</translation>
    </message>
    <message>
        <source>Pérdida ADSL</source>
        <translation>ADSL loss</translation>
    </message>
    <message>
        <source>Pérdida CRA</source>
        <translation>ARC loss</translation>
    </message>
    <message>
        <source>Pérdida Servidor</source>
        <translation>Server loss</translation>
    </message>
    <message>
        <source>Pérdida COM</source>
        <translation>COM loss</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>N. Disp.</source>
        <translation>L. Trig.</translation>
    </message>
    <message>
        <source>N. Rest.</source>
        <translation>L. Rest.</translation>
    </message>
    <message>
        <source>T. Disp.</source>
        <translation>T. Trig.</translation>
    </message>
    <message>
        <source>T. Rest.</source>
        <translation>T. Rest.</translation>
    </message>
    <message>
        <source>Sal.</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Activ.</source>
        <translation>Activ.</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>T.Ent</source>
        <translation>T.In</translation>
    </message>
    <message>
        <source>T.Des.</source>
        <translation>T.Off</translation>
    </message>
    <message>
        <source>   Operadora: </source>
        <translation>   Operator: </translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Disp.</source>
        <translation>Trig.</translation>
    </message>
    <message>
        <source>Rest.</source>
        <translation>Rest.</translation>
    </message>
    <message>
        <source>Mensaje disparo/mensaje restaura</source>
        <translation>Trigger message/restore message</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Alim.</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>CRA</source>
        <translation>ARC</translation>
    </message>
    <message>
        <source>Servidor</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Desac.</source>
        <translation>Deact.</translation>
    </message>
    <message>
        <source>T.Act.</source>
        <translation>T.Act.</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Mensaje activa/Mensaje desactiva</source>
        <translation>Activation message/Deactivation message</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Hora: </source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>Mensaje de test</source>
        <translation>Test message</translation>
    </message>
    <message>
        <source>Mensaje de fallo/Mensaje de recuperación</source>
        <translation>Failure message/Recovery message</translation>
    </message>
    <message>
        <source>ZONA</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Referencia: </source>
        <translation>Reference: </translation>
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
        <translation>Communication speed with the fire panel serial port<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Parámetro, código Contact ID y mensaje a enviar según el fallo producido en la Central y teléfonos y e-mails donde enviarlo<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Parameter, Contact ID code and message to send for each fire panel fault, and phones and e-mails to send it to<byte value="xd" />
Parameter : from </translation>
    </message>
    <message>
        <source>Nombre del fichero con el listado de eventos de la Central<byte value="xd" />
Parámetro : </source>
        <translation>Name of the file with the fire panel event list<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Dirección de la Central, dos dígitos hexadecimales<byte value="xd" />
Parámetro : </source>
        <translation>Fire panel address, two hexadecimal digits<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Puerto USB<byte value="xd" />
Puerto de comunicación de este programa con el circuito Korvel</source>
        <translation>USB port<byte value="xd" />
Communication port between this program and the Korvel communicator</translation>
    </message>
    <message>
        <source>Identificación<byte value="xd" />
Nombre de la empresa instaladora<byte value="xd" />
Parámetro : </source>
        <translation>Identification<byte value="xd" />
Name of the installation company<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Identificación<byte value="xd" />
Nombre del instalador<byte value="xd" />
Parámetro : </source>
        <translation>Identification<byte value="xd" />
Name of the installer<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Identificación<byte value="xd" />
Referencia de la instalación<byte value="xd" />
Parámetro : </source>
        <translation>Identification<byte value="xd" />
Installation reference<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Identificación<byte value="xd" />
Contraseña para acceder al circuito por SMS<byte value="xd" />
Parámetro : </source>
        <translation>Identification<byte value="xd" />
Password to access the communicator by SMS<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Identificación<byte value="xd" />
Partes activas del circuito: GPRS, ADSL, COM y E/S<byte value="xd" />
Parámetro : </source>
        <translation>Identification<byte value="xd" />
Active parts of the communicator: GPRS, ADSL, COM and I/O<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Modelo de Central conectada al puerto serie</source>
        <translation>Configuration<byte value="xd" />
Model of fire panel connected to the serial port</translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Dirección MAC del circuito</source>
        <translation>Configuration<byte value="xd" />
MAC address of the communicator</translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Importar el listado de operadoras desde un fichero</source>
        <translation>Configuration<byte value="xd" />
Import the operator list from a file</translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Exportar el listado de operadoras a un fichero</source>
        <translation>Configuration<byte value="xd" />
Export the operator list to a file</translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Grabar en el circuito los campos modificados</source>
        <translation>Configuration<byte value="xd" />
Write the changed fields to the communicator</translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Código de acceso a la programación. Mínimo 6 caracteres  <byte value="xd" />
Parámetro : </source>
        <translation>Configuration<byte value="xd" />
Programming access code. At least 6 characters  <byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
UTC, zona horaria de referencia <byte value="xd" />
Parámetro : </source>
        <translation>Configuration<byte value="xd" />
UTC, reference time zone <byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Velocidad del puerto de comunicación<byte value="xd" />
Parámetro : </source>
        <translation>Configuration<byte value="xd" />
Communication port speed<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Tiempo de espera del puerto de comunicación<byte value="xd" />
Parámetro : </source>
        <translation>Configuration<byte value="xd" />
Communication port timeout<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
PIN de la tarjeta SIM<byte value="xd" />
Parámetro : </source>
        <translation>Configuration<byte value="xd" />
SIM card PIN<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Número de teléfono de la tarjeta SIM<byte value="xd" />
Parámetro : </source>
        <translation>Configuration<byte value="xd" />
SIM card phone number<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Operadoras GPRS: nombre, APN, usuario y contraseña<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Configuration<byte value="xd" />
GPRS operators: name, APN, user and password<byte value="xd" />
Parameter : from </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Enviar a la App el código Contact ID que se envía a la CRA<byte value="xd" />
Parámetro : </source>
        <translation>Configuration<byte value="xd" />
Send to the App the Contact ID code sent to the ARC<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Dirección IP asignada por el servidor DHCP<byte value="xd" />
Parámetro : </source>
        <translation>DHCP configuration<byte value="xd" />
IP address assigned by the DHCP server<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Dirección IP fija del circuito<byte value="xd" />
Parámetro : </source>
        <translation>DHCP configuration<byte value="xd" />
Fixed IP address of the communicator<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Puerta de enlace<byte value="xd" />
Parámetro : </source>
        <translation>DHCP configuration<byte value="xd" />
Gateway<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Máscara de subred<byte value="xd" />
Parámetro : </source>
        <translation>DHCP configuration<byte value="xd" />
Subnet mask<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Servidor DNS primario<byte value="xd" />
Parámetro : </source>
        <translation>DHCP configuration<byte value="xd" />
Primary DNS server<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Servidor DNS secundario<byte value="xd" />
Parámetro : </source>
        <translation>DHCP configuration<byte value="xd" />
Secondary DNS server<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Teléfono 1 al que se envían los SMS<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
Phone 1 the SMS are sent to<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Teléfono 2 al que se envían los SMS<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
Phone 2 the SMS are sent to<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Teléfono 3 al que se envían los SMS<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
Phone 3 the SMS are sent to<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Teléfono 4 al que se envían los SMS<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
Phone 4 the SMS are sent to<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Dirección 1 a la que se envían los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
Address 1 the e-mails are sent to<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Dirección 2 a la que se envían los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
Address 2 the e-mails are sent to<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Dirección 3 a la que se envían los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
Address 3 the e-mails are sent to<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Dirección 4 a la que se envían los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
Address 4 the e-mails are sent to<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Servidor SMTP de correo saliente<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
Outgoing mail SMTP server<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Usuario del servidor de correo<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
Mail server user<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Contraseña del servidor de correo<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
Mail server password<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Remitente de los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
Sender of the e-mails<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Asunto de los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
Subject of the e-mails<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Puerto del servidor de correo<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
Mail server port<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Usuario 1 de la App<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
App user 1<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Usuario 2 de la App<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
App user 2<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Usuario 3 de la App<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
App user 3<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Usuario 4 de la App<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration<byte value="xd" />
App user 4<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Dirección IP principal de la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration. IP transmission<byte value="xd" />
Main IP address of ARC 1<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Dirección IP secundaria de la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration. IP transmission<byte value="xd" />
Secondary IP address of ARC 1<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Puerto principal de la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration. IP transmission<byte value="xd" />
Main port of ARC 1<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Puerto secundario de la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration. IP transmission<byte value="xd" />
Secondary port of ARC 1<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Dirección IP principal de la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration. IP transmission<byte value="xd" />
Main IP address of ARC 2<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Dirección IP secundaria de la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration. IP transmission<byte value="xd" />
Secondary IP address of ARC 2<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Puerto principal de la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration. IP transmission<byte value="xd" />
Main port of ARC 2<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Puerto secundario de la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration. IP transmission<byte value="xd" />
Secondary port of ARC 2<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Abonado principal en la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration. IP transmission<byte value="xd" />
Main account number at ARC 1<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Abonado secundario en la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration. IP transmission<byte value="xd" />
Secondary account number at ARC 1<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Abonado principal en la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration. IP transmission<byte value="xd" />
Main account number at ARC 2<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Abonado secundario en la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration. IP transmission<byte value="xd" />
Secondary account number at ARC 2<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Tiempo de polling con la CRA, en minutos<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration. IP transmission<byte value="xd" />
Polling time with the ARC, in minutes<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Códigos enviados a la CRA en hexadecimal<byte value="xd" />
Parámetro : </source>
        <translation>Software configuration. IP transmission<byte value="xd" />
Codes sent to the ARC in hexadecimal<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Alias, tiempos de disparo y restauración y tipo de contacto de las entradas<byte value="xd" />
Parámetro : a partir de </source>
        <translation>User<byte value="xd" />
Alias, trigger and restore times and contact type of the inputs<byte value="xd" />
Parameter : from </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensajes de las entradas<byte value="xd" />
Parámetro : a partir de </source>
        <translation>User<byte value="xd" />
App, SMS and e-mail notices, Contact ID code and messages of the inputs<byte value="xd" />
Parameter : from </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Alias y tiempos de las salidas<byte value="xd" />
Parámetro : a partir de </source>
        <translation>User<byte value="xd" />
Alias and times of the outputs<byte value="xd" />
Parameter : from </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensajes de las salidas<byte value="xd" />
Parámetro : a partir de </source>
        <translation>User<byte value="xd" />
App, SMS and e-mail notices, Contact ID code and messages of the outputs<byte value="xd" />
Parameter : from </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Causas que activan cada salida<byte value="xd" />
Parámetro : a partir de </source>
        <translation>User<byte value="xd" />
Causes that activate each output<byte value="xd" />
Parameter : from </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Entradas que activan cada salida<byte value="xd" />
Parámetro : a partir de </source>
        <translation>User<byte value="xd" />
Inputs that activate each output<byte value="xd" />
Parameter : from </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Alias, periodo y hora del test<byte value="xd" />
Parámetro : </source>
        <translation>User<byte value="xd" />
Alias, period and time of the test<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensaje del test<byte value="xd" />
Parámetro : </source>
        <translation>User<byte value="xd" />
App, SMS and e-mail notices, Contact ID code and message of the test<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Alias, niveles y tiempos del tamper<byte value="xd" />
Parámetro : </source>
        <translation>User<byte value="xd" />
Alias, levels and times of the tamper<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensajes del tamper<byte value="xd" />
Parámetro : </source>
        <translation>User<byte value="xd" />
App, SMS and e-mail notices, Contact ID code and messages of the tamper<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Alias, niveles y tiempos de la alimentación<byte value="xd" />
Parámetro : </source>
        <translation>User<byte value="xd" />
Alias, levels and times of the power supply<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensajes de la alimentación<byte value="xd" />
Parámetro : </source>
        <translation>User<byte value="xd" />
App, SMS and e-mail notices, Contact ID code and messages of the power supply<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de pérdida y recuperación de las comunicaciones<byte value="xd" />
Parámetro : a partir de </source>
        <translation>User<byte value="xd" />
Notices of loss and recovery of the communications<byte value="xd" />
Parameter : from </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensaje de inicio del circuito<byte value="xd" />
Parámetro : </source>
        <translation>User<byte value="xd" />
App, SMS and e-mail notices, Contact ID code and message of the communicator start<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Código Contact ID y mensaje a enviar según el evento de la Central y teléfonos y e-mails donde enviarlo<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Aguilera panel<byte value="xd" />
Contact ID code and message to send for each fire panel event, and phones and e-mails to send it to<byte value="xd" />
Parameter : from </translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Nombre del fichero con el listado de zonas<byte value="xd" />
Parámetro : </source>
        <translation>Aguilera panel<byte value="xd" />
Name of the file with the zone list<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Velocidad de comunicación con el puerto serie de la Central<byte value="xd" />
Parámetro : </source>
        <translation>Aguilera panel<byte value="xd" />
Communication speed with the fire panel serial port<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Código Contact ID y nombre de cada zona<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Aguilera panel<byte value="xd" />
Contact ID code and name of each zone<byte value="xd" />
Parameter : from </translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Importar el listado de zonas desde un fichero</source>
        <translation>Aguilera panel<byte value="xd" />
Import the zone list from a file</translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Exportar el listado de zonas a un fichero</source>
        <translation>Aguilera panel<byte value="xd" />
Export the zone list to a file</translation>
    </message>
    <message>
        <source>Central BC600<byte value="xd" />
Parámetro, código Contact ID y mensaje a enviar según el evento de la Central y teléfonos y e-mails donde enviarlo<byte value="xd" />
Parámetro : a partir de </source>
        <translation>BC600 panel<byte value="xd" />
Parameter, Contact ID code and message to send for each fire panel event, and phones and e-mails to send it to<byte value="xd" />
Parameter : from </translation>
    </message>
    <message>
        <source>Central BC600<byte value="xd" />
Nombre del fichero con el listado de eventos de la Central<byte value="xd" />
Parámetro : </source>
        <translation>BC600 panel<byte value="xd" />
Name of the file with the fire panel event list<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Central BC600<byte value="xd" />
Velocidad de comunicación con el puerto serie de la Central<byte value="xd" />
Parámetro : </source>
        <translation>BC600 panel<byte value="xd" />
Communication speed with the fire panel serial port<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Central BC600<byte value="xd" />
Enviar a la App el código Contact ID del listado de eventos<byte value="xd" />
Parámetro : </source>
        <translation>BC600 panel<byte value="xd" />
Send to the App the Contact ID code of the event list<byte value="xd" />
Parameter : </translation>
    </message>
    <message>
        <source>Botón de busqueda<byte value="xd" />
Buscar los circuitos de la cuenta según empresa, instalador y referencia</source>
        <translation>Search button<byte value="xd" />
Search the account's communicators by company, installer and reference</translation>
    </message>
    <message>
        <source>Botón Prog<byte value="xd" />
Mostrar y leer la programación del circuito</source>
        <translation>Prog button<byte value="xd" />
Show and read the communicator programming</translation>
    </message>
    <message>
        <source>Botón ESTADO<byte value="xd" />
Mostrar el estado del circuito</source>
        <translation>STATUS button<byte value="xd" />
Show the communicator status</translation>
    </message>
    <message>
        <source>Configuración bidireccional<byte value="xd" />
Dirección IP del programa de la Central</source>
        <translation>Bidirectional configuration<byte value="xd" />
IP address of the fire panel program</translation>
    </message>
    <message>
        <source>Configuración bidireccional<byte value="xd" />
Puerto del programa de la Central</source>
        <translation>Bidirectional configuration<byte value="xd" />
Port of the fire panel program</translation>
    </message>
    <message>
        <source>Central</source>
        <translation>Fire panel</translation>
    </message>
    <message>
        <source>Central Avenar Bosch</source>
        <translation>Avenar Bosch panel</translation>
    </message>
    <message>
        <source>Central Syncro</source>
        <translation>Syncro panel</translation>
    </message>
    <message>
        <source>Central Cofem-A</source>
        <translation>Cofem-A panel</translation>
    </message>
    <message>
        <source>Central AD300</source>
        <translation>AD300 panel</translation>
    </message>
    <message>
        <source>Central AD600</source>
        <translation>AD600 panel</translation>
    </message>
    <message>
        <source>Central C-TEC XFP</source>
        <translation>C-TEC XFP panel</translation>
    </message>
    <message>
        <source>Central MA2000</source>
        <translation>MA2000 panel</translation>
    </message>
    <message>
        <source>Central JadeBird</source>
        <translation>JadeBird panel</translation>
    </message>
    <message>
        <source>Reset a la Central desde PC</source>
        <translation>Reset the fire panel from the PC</translation>
    </message>
    <message>
        <source>Silenciar zumbador desde PC</source>
        <translation>Silence buzzer from the PC</translation>
    </message>
    <message>
        <source>Silenciar sirena desde PC</source>
        <translation>Silence sounder from the PC</translation>
    </message>
    <message>
        <source>Accesos<byte value="xd" />
Funcionamiento del botón </source>
        <translation>Access<byte value="xd" />
Operation of button </translation>
    </message>
    <message>
        <source>Salida que se activa, condición de entrada, tiempo de la entrada y tiempo de desactivación de la salida<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Output activated, input condition, input time and output deactivation time<byte value="xd" />
Parameter : from </translation>
    </message>
    <message>
        <source>Accesos<byte value="xd" />
Nombre descriptivo del botón </source>
        <translation>Access<byte value="xd" />
Descriptive name of button </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está abriéndose, botón </source>
        <translation> Access<byte value="xd" />
Opening time, button </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está abierto, botón </source>
        <translation> Access<byte value="xd" />
Time open, button </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está cerrándose, botón </source>
        <translation> Access<byte value="xd" />
Closing time, button </translation>
    </message>
    <message>
        <source>Parámetro : </source>
        <translation>Parameter : </translation>
    </message>
    <message>
        <source>Accesos</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>CENTRAL DE INCENDIOS URANO</source>
        <translation>URANO FIRE PANEL</translation>
    </message>
    <message>
        <source>CENTRAL DE INCENDIOS SUPRA</source>
        <translation>SUPRA FIRE PANEL</translation>
    </message>
    <message>
        <source>CENTRAL DE INCENDIOS KOMTTECH</source>
        <translation>KOMTTECH FIRE PANEL</translation>
    </message>
    <message>
        <source>Esta dirección IP no es válida<byte value="xd" />Por favor, entre una dirección correcta</source>
        <translation>This IP address is not valid<byte value="xd" />Please enter a correct address</translation>
    </message>
    <message>
        <source>Esta dirección e-mail no es válida<byte value="xd" />Por favor, entre una dirección correcta</source>
        <translation>This e-mail address is not valid<byte value="xd" />Please enter a correct address</translation>
    </message>
    <message>
        <source>Nueva actualización</source>
        <translation>New update</translation>
    </message>
    <message>
        <source>Descargar ahora</source>
        <translation>Download now</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Informació port sèrie i TCP</source>
        <translation>Serial port and TCP info</translation>
    </message>
    <message>
        <source>Enviar al GSM</source>
        <translation>Send to GSM</translation>
    </message>
    <message>
        <source>Enviar al Korvel</source>
        <translation>Send to Korvel</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Desconectar</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Identificador: 	</source>
        <translation>Identifier: 	</translation>
    </message>
    <message>
        <source>	CONFLICTO DE HARDWARE<byte value="xd" />
<byte value="xd" />
Este circuito no puede leerse con este programa<byte value="xd" />
</source>
        <translation>	HARDWARE CONFLICT<byte value="xd" />
<byte value="xd" />
This communicator cannot be read with this program<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Hardware: 	</source>
        <translation>Hardware: 	</translation>
    </message>
    <message>
        <source>GPRS: No disponible</source>
        <translation>GPRS: Not available</translation>
    </message>
    <message>
        <source>ADSL : No disponible</source>
        <translation>ADSL : Not available</translation>
    </message>
    <message>
        <source>NO DISPONIBLE</source>
        <translation>NOT AVAILABLE</translation>
    </message>
    <message>
        <source> No se puede acceder al puerto :</source>
        <translation> Cannot access port :</translation>
    </message>
    <message>
        <source>Se ha cortado la comunicación con el equipo Korvel</source>
        <translation>Communication with the Korvel communicator has been lost</translation>
    </message>
    <message>
        <source>Se ha cortado la comunicación entre el equipo Korvel y el servidor de actualizaciones</source>
        <translation>Communication between the Korvel device and the update server was lost</translation>
    </message>
    <message>
        <source>ERROR EN LA ACTUALIZACION<byte value="xd" />
</source>
        <translation>UPDATE ERROR<byte value="xd" />
</translation>
    </message>
    <message>
        <source><byte value="xd" />
No se ha encontrado el archivo de configuración del programa (korvel.ini) o no es válido.<byte value="xd" />
El programa funcionará con los valores por defecto y no guardará la configuración.<byte value="xd" />
</source>
        <translation><byte value="xd" />
The program settings file (korvel.ini) was not found or is not valid.<byte value="xd" />
The program will run with the default values and will not save its settings.<byte value="xd" />
</translation>
    </message>
    <message>
        <source>¡ ATENCIÓN !</source>
        <translation>WARNING !</translation>
    </message>
    <message>
        <source>    Aceptar   </source>
        <translation>      OK      </translation>
    </message>
    <message>
        <source>    Cerrar   </source>
        <translation>    Close   </translation>
    </message>
    <message>
        <source>El identificador del equipo no es válido.<byte value="xd" />
No puede estar vacío ni contener los caracteres "+", "#", "/" ni caracteres de control.</source>
        <translation>The device identifier is not valid.<byte value="xd" />
It cannot be empty nor contain the characters "+", "#", "/" or control characters.</translation>
    </message>
    <message>
        <source>Conectando</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Conectando con el circuito</source>
        <translation>Connecting to the communicator</translation>
    </message>
    <message>
        <source>No se puede abrir este puerto<byte value="xd" />
Desconecte el cable y vuelva a conectarlo</source>
        <translation>This port cannot be opened<byte value="xd" />
Unplug the cable and plug it in again</translation>
    </message>
    <message>
        <source>CONECTADO</source>
        <translation>CONNECTED</translation>
    </message>
    <message>
        <source>Leyendo</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Anulado</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>PREALARMA </source>
        <translation>PRE-ALARM </translation>
    </message>
    <message>
        <source>AV ZONA</source>
        <translation>FLT ZONE</translation>
    </message>
    <message>
        <source>AV CTRAL</source>
        <translation>PNL FLT</translation>
    </message>
    <message>
        <source> Cancelar </source>
        <translation> Cancel </translation>
    </message>
    <message>
        <source> Cambiar </source>
        <translation> Change </translation>
    </message>
    <message>
        <source>¿Está seguro que quiere Rearmar la Central?</source>
        <translation>Are you sure you want to reset the fire panel?</translation>
    </message>
    <message>
        <source>Rearmando la Central desde PC</source>
        <translation>Resetting the fire panel from PC</translation>
    </message>
    <message>
        <source>¿Está seguro que quiere hacer Reset a la Central?</source>
        <translation>Are you sure you want to reset the fire panel?</translation>
    </message>
    <message>
        <source>Reposición de la Central desde PC</source>
        <translation>Fire panel restore from PC</translation>
    </message>
    <message>
        <source>¿Está seguro que quiere silenciar el zumbador?</source>
        <translation>Are you sure you want to silence the buzzer?</translation>
    </message>
    <message>
        <source>    Enterado    </source>
        <translation>  Acknowledged  </translation>
    </message>
    <message>
        <source>¿Está seguro que quiere silenciar la sirena?</source>
        <translation>Are you sure you want to silence the sounder?</translation>
    </message>
    <message>
        <source>¿Está seguri que quiere silenciar/activar la sirena?</source>
        <translation>Are you sure you want to silence/activate the sounder?</translation>
    </message>
    <message>
        <source>Disparo sirena desde PC</source>
        <translation>Sounder activated from PC</translation>
    </message>
    <message>
        <source>Activar sirenas desde PC</source>
        <translation>Sounders activated from PC</translation>
    </message>
    <message>
        <source>Evacuación manual desde PC</source>
        <translation>Manual evacuation from PC</translation>
    </message>
    <message>
        <source>Activar modo pruebas/anulado desde PC</source>
        <translation>Test/disable mode activated from PC</translation>
    </message>
    <message>
        <source> Se cambiará el estado de la salida </source>
        <translation> This will change the state of output </translation>
    </message>
    <message>
        <source>  ¡ ATENCIÓN !</source>
        <translation>  WARNING !</translation>
    </message>
    <message>
        <source>Central no conectada</source>
        <translation>Fire panel not connected</translation>
    </message>
    <message>
        <source>AVERIA EN LAZO</source>
        <translation>LOOP FAULT</translation>
    </message>
    <message>
        <source>AVERIA EN SIRENAS</source>
        <translation>SOUNDER FAULT</translation>
    </message>
    <message>
        <source>AVERIA DE ALIMENTACION</source>
        <translation>POWER SUPPLY FAULT</translation>
    </message>
    <message>
        <source>AVERIA DERIV. A TIERRA</source>
        <translation>EARTH FAULT</translation>
    </message>
    <message>
        <source>AVERIA FUERA DE SERVICIO</source>
        <translation>OUT OF SERVICE FAULT</translation>
    </message>
    <message>
        <source>AVERIA DE SISTEMA</source>
        <translation>SYSTEM FAULT</translation>
    </message>
    <message>
        <source>AVERIA EN RS-485/232</source>
        <translation>RS-485/232 FAULT</translation>
    </message>
    <message>
        <source>ELEMENTO NO RESPONDE</source>
        <translation>DEVICE NOT RESPONDING</translation>
    </message>
    <message>
        <source>RESPUESTA DOBLE</source>
        <translation>DOUBLE RESPONSE</translation>
    </message>
    <message>
        <source>TIPO CAMBIADO</source>
        <translation>TYPE CHANGED</translation>
    </message>
    <message>
        <source>CORTE EN ...</source>
        <translation>OPEN CIRCUIT ON ...</translation>
    </message>
    <message>
        <source>CRUCE EN ...</source>
        <translation>SHORT CIRCUIT ON ...</translation>
    </message>
    <message>
        <source>ELEMENTO SUCIO</source>
        <translation>DIRTY DEVICE</translation>
    </message>
    <message>
        <source>FALLO DE 24V EN MÓDULO</source>
        <translation>24V FAILURE IN MODULE</translation>
    </message>
    <message>
        <source>SEÑAL TÉCNICA</source>
        <translation>TECHNICAL SIGNAL</translation>
    </message>
    <message>
        <source>BATERIA PRIMARIA (RADIO)</source>
        <translation>PRIMARY BATTERY (RADIO)</translation>
    </message>
    <message>
        <source>BATERIA SECUNDARIA (RADIO)</source>
        <translation>SECONDARY BATTERY (RADIO)</translation>
    </message>
    <message>
        <source>TAMPER ABIERTO (RADIO)</source>
        <translation>TAMPER OPEN (RADIO)</translation>
    </message>
    <message>
        <source>ERROR FATAL (RADIO)</source>
        <translation>FATAL ERROR (RADIO)</translation>
    </message>
    <message>
        <source>ERROR DE RADIOFRECUENCIA</source>
        <translation>RADIO FREQUENCY ERROR</translation>
    </message>
    <message>
        <source>DESCONEXION DE ZONA</source>
        <translation>ZONE DISABLEMENT</translation>
    </message>
    <message>
        <source>DESCONEXION DE RELES</source>
        <translation>RELAY DISABLEMENT</translation>
    </message>
    <message>
        <source>DESCONEXION DE SIRENAS</source>
        <translation>SOUNDER DISABLEMENT</translation>
    </message>
    <message>
        <source>DESCONEXION DE ELEMENTO</source>
        <translation>DEVICE DISABLEMENT</translation>
    </message>
    <message>
        <source>DISPARO DE SIRENAS MANUAL</source>
        <translation>MANUAL SOUNDER ACTIVATION</translation>
    </message>
    <message>
        <source>ACTIVACIÓN MANUAL DE EVACUACIÓN</source>
        <translation>MANUAL EVACUATION ACTIVATION</translation>
    </message>
    <message>
        <source>Evento: %1 de %2</source>
        <translation>Event: %1 of %2</translation>
    </message>
    <message>
        <source>Cent : </source>
        <translation>Panel : </translation>
    </message>
    <message>
        <source>Zona : </source>
        <translation>Zone : </translation>
    </message>
    <message>
        <source>Lazo: </source>
        <translation>Loop: </translation>
    </message>
    <message>
        <source>Dir.  : </source>
        <translation>Addr. : </translation>
    </message>
    <message>
        <source>Central:  </source>
        <translation>Panel:  </translation>
    </message>
    <message>
        <source>Central : </source>
        <translation>Panel : </translation>
    </message>
    <message>
        <source> SERVICIO</source>
        <translation> SERVICE</translation>
    </message>
    <message>
        <source>ALARMA</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>AVERÍA</source>
        <translation>FAULT</translation>
    </message>
    <message>
        <source>DESCONEXIÓN</source>
        <translation>DISABLEMENT</translation>
    </message>
    <message>
        <source>ENTERADO</source>
        <translation>ACKNOWLEDGED</translation>
    </message>
    <message>
        <source>REARME</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>SILENCIAR SIRENAS</source>
        <translation>SILENCE SIRENS</translation>
    </message>
    <message>
        <source>Central: </source>
        <translation>Panel: </translation>
    </message>
    <message>
        <source>Dir: </source>
        <translation>Addr: </translation>
    </message>
    <message>
        <source>Alarma sistema</source>
        <translation>System alarm</translation>
    </message>
    <message>
        <source>Evacuación manual</source>
        <translation>Manual evacuation</translation>
    </message>
    <message>
        <source>Avería</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>EVENTO</source>
        <translation>EVENT</translation>
    </message>
    <message>
        <source>FUEGO</source>
        <translation>FIRE</translation>
    </message>
    <message>
        <source>EVACUACIÓN</source>
        <translation>EVACUATION</translation>
    </message>
    <message>
        <source>DISPARO SIRENAS</source>
        <translation>ACTIVATE SOUNDERS</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>ALARMAS DE FUEGO</source>
        <translation>FIRE ALARMS</translation>
    </message>
    <message>
        <source>AVERÍAS</source>
        <translation>FAULTS</translation>
    </message>
    <message>
        <source>DESCONEXIONES</source>
        <translation>DISABLEMENTS</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source> ESTADO DE ALARMA: </source>
        <translation> ALARM STATUS: </translation>
    </message>
    <message>
        <source> ZONA EN ALARMA</source>
        <translation> ZONE IN ALARM</translation>
    </message>
    <message>
        <source> ESTADO DE AVERIA: </source>
        <translation> FAULT STATUS: </translation>
    </message>
    <message>
        <source> ZONA EN AVERIA</source>
        <translation> ZONE IN FAULT</translation>
    </message>
    <message>
        <source> ESTADO DE DESCONEXION: </source>
        <translation> DISCONNECTION STATUS: </translation>
    </message>
    <message>
        <source> ZONA DESCONECTADA</source>
        <translation> ZONE DISCONNECTED</translation>
    </message>
    <message>
        <source> ESTADO DE PRUEBAS: </source>
        <translation> TEST STATUS: </translation>
    </message>
    <message>
        <source> ZONA EN PRUEBA</source>
        <translation> ZONE IN TEST</translation>
    </message>
    <message>
        <source>AVERIA</source>
        <translation>FAULT</translation>
    </message>
    <message>
        <source>DESCONEC.</source>
        <translation>DISCON.</translation>
    </message>
    <message>
        <source>PRUEBA</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>CENTRAL AGUILERA</source>
        <translation>AGUILERA PANEL</translation>
    </message>
    <message>
        <source>SILENCIO</source>
        <translation>SILENCE</translation>
    </message>
    <message>
        <source>REPOSICION</source>
        <translation>RESTORE</translation>
    </message>
    <message>
        <source>  PROCESO EN CURSO</source>
        <translation>  PROCESS RUNNING</translation>
    </message>
    <message>
        <source>  Espere un momento, por favor ...</source>
        <translation>  Please wait a moment ...</translation>
    </message>
    <message>
        <source>  SIRENAS</source>
        <translation>  SOUNDERS</translation>
    </message>
    <message>
        <source>RETARDO SALIDAS</source>
        <translation>OUTPUT DELAY</translation>
    </message>
    <message>
        <source>DESCONEXION</source>
        <translation>DISCONNECT</translation>
    </message>
    <message>
        <source>RED 230 V</source>
        <translation>MAINS 230 V</translation>
    </message>
    <message>
        <source>SILENCIAR SIRENAS    </source>
        <translation>SILENCE SOUNDERS     </translation>
    </message>
    <message>
        <source>SILENCIAR ZUMBADOR  </source>
        <translation>SILENCE BUZZER      </translation>
    </message>
    <message>
        <source>CONECTAR DESCONECTAR</source>
        <translation>CONNECT DISCONNECT</translation>
    </message>
    <message>
        <source>       PRUEBA AVANCE</source>
        <translation>       TEST ADVANCE</translation>
    </message>
    <message>
        <source>DISPARO SIRENAS      </source>
        <translation>ACTIVATE SOUNDERS    </translation>
    </message>
    <message>
        <source> zonas</source>
        <translation> zones</translation>
    </message>
    <message>
        <source> (PRUEBAS)</source>
        <translation> (TEST)</translation>
    </message>
    <message>
        <source>ERROR INTERFACE</source>
        <translation>INTERFACE ERROR</translation>
    </message>
    <message>
        <source>INTERFACE OK</source>
        <translation>INTERFACE OK</translation>
    </message>
    <message>
        <source>9999 Zona de sistema</source>
        <translation>9999 System zone</translation>
    </message>
    <message>
        <source>CENTRAL EN TELECONTROL</source>
        <translation>PANEL UNDER REMOTE CONTROL</translation>
    </message>
    <message>
        <source>Dirección lógica</source>
        <translation>Logical address</translation>
    </message>
    <message>
        <source>Fuego</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Fallo</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Nivel usuario</source>
        <translation>User level</translation>
    </message>
    <message>
        <source>Nivel instalador</source>
        <translation>Installer level</translation>
    </message>
    <message>
        <source>Alarmas</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Salidas activadas</source>
        <translation>Activated outputs</translation>
    </message>
    <message>
        <source>Mensajes técnicos</source>
        <translation>Technical messages</translation>
    </message>
    <message>
        <source>Fallos</source>
        <translation>Faults</translation>
    </message>
    <message>
        <source>Deshabilitaciones</source>
        <translation>Disablements</translation>
    </message>
    <message>
        <source>Modo pruebas</source>
        <translation>Test mode</translation>
    </message>
    <message>
        <source>CENTRAL DE INCENDIOS CLVR</source>
        <translation>CLVR FIRE PANEL</translation>
    </message>
    <message>
        <source>CENTRAL DE INCENDIOS K-CONECTA</source>
        <translation>K-CONECTA FIRE PANEL</translation>
    </message>
    <message>
        <source>ALARMAS                                     TIPO:</source>
        <translation>ALARMS                                      TYPE:</translation>
    </message>
    <message>
        <source>AVERIAS                                      TIPO:</source>
        <translation>FAULTS                                       TYPE:</translation>
    </message>
    <message>
        <source>DISPARO                                      RELE:</source>
        <translation>TRIPPED                                     RELAY:</translation>
    </message>
    <message>
        <source>Avería Relé</source>
        <translation>Relay fault</translation>
    </message>
    <message>
        <source>ANULADA                                     TIPO:</source>
        <translation>DISABLED                                    TYPE:</translation>
    </message>
    <message>
        <source> Bucle  </source>
        <translation> Loop   </translation>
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
        <translation>Mains</translation>
    </message>
    <message>
        <source>Batería</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Avería general</source>
        <translation>General fault</translation>
    </message>
    <message>
        <source>Av. alimentación</source>
        <translation>Supply fault</translation>
    </message>
    <message>
        <source>Relé Sirena</source>
        <translation>Sounder relay</translation>
    </message>
    <message>
        <source>Relé Avería</source>
        <translation>Fault relay</translation>
    </message>
    <message>
        <source>Avería batería</source>
        <translation>Battery fault</translation>
    </message>
    <message>
        <source>PRUEBA/ANULADO</source>
        <translation>TEST/DISABLED</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Silenciar zumbador</source>
        <translation>Silence buzzer</translation>
    </message>
    <message>
        <source>Silenciar sirenas</source>
        <translation>Silence sounders</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>Disparo</source>
        <translation>Tripped</translation>
    </message>
    <message>
        <source>RESET GENERAL</source>
        <translation>GENERAL RESET</translation>
    </message>
    <message>
        <source>ALIMENTACIÓN      PRUEBA       ANULADO        EVACUACIÓN</source>
        <translation>POWER             TEST         DISABLED       EVACUATION</translation>
    </message>
    <message>
        <source>FALLO GENERAL     FALLO ALIM.                           ESTADO SIRENAS</source>
        <translation>GENERAL FAULT     POWER FAULT                           SOUNDER STATUS</translation>
    </message>
    <message>
        <source>ALIMENTACIÓN</source>
        <translation>POWER</translation>
    </message>
    <message>
        <source>ANULADO</source>
        <translation>DISABLED</translation>
    </message>
    <message>
        <source>FALLO GENERAL</source>
        <translation>GENERAL FAULT</translation>
    </message>
    <message>
        <source>FALLO ALIM.</source>
        <translation>POWER FAULT</translation>
    </message>
    <message>
        <source>ESTADO SIRENAS</source>
        <translation>SOUNDER STATUS</translation>
    </message>
    <message>
        <source>SILENCIAR ZUMBADOR</source>
        <translation>SILENCE BUZZER</translation>
    </message>
    <message>
        <source>SILENCIAR REACTIVAR</source>
        <translation>SILENCE RESOUND</translation>
    </message>
    <message>
        <source>Equipo no configurado</source>
        <translation>Device not configured</translation>
    </message>
    <message>
        <source>Sensor Térmico</source>
        <translation>Heat detector</translation>
    </message>
    <message>
        <source>Sensor Iónico</source>
        <translation>Ionisation detector</translation>
    </message>
    <message>
        <source>Sensor Óptico (Fotoeléctrico)</source>
        <translation>Optical detector (photoelectric)</translation>
    </message>
    <message>
        <source>Pulsador Manual de alarma (MCP)</source>
        <translation>Manual call point (MCP)</translation>
    </message>
    <message>
        <source>Módulo de Control salida</source>
        <translation>Output control module</translation>
    </message>
    <message>
        <source>Módulo de Entrada</source>
        <translation>Input module</translation>
    </message>
    <message>
        <source>Módulo de Sistemas de Sprinkler</source>
        <translation>Sprinkler system module</translation>
    </message>
    <message>
        <source>Sensor VIEW</source>
        <translation>VIEW detector</translation>
    </message>
    <message>
        <source>Módulo CDI de Zonas Convencionales</source>
        <translation>CDI conventional zone module</translation>
    </message>
    <message>
        <source>Salida de Sirena</source>
        <translation>Sounder output</translation>
    </message>
    <message>
        <source>Módulo AUXILIAR (señal técnica)</source>
        <translation>AUXILIARY module (technical signal)</translation>
    </message>
    <message>
        <source>Módulo Monitor de Zonas Convencionales (ZMX o M512)</source>
        <translation>Conventional zone monitor module (ZMX or M512)</translation>
    </message>
    <message>
        <source>Sensor Multicriterio</source>
        <translation>Multi-criteria detector</translation>
    </message>
    <message>
        <source>001:Fuego</source>
        <translation>001:Fire</translation>
    </message>
    <message>
        <source>002:Anulado</source>
        <translation>002:Disabled</translation>
    </message>
    <message>
        <source>003:(Test) Fuego (Alarma técnica)</source>
        <translation>003:(Test) Fire (technical alarm)</translation>
    </message>
    <message>
        <source>004:Fallo Trans. Equipo Lazo</source>
        <translation>004:Loop device trans. fault</translation>
    </message>
    <message>
        <source>005:No Responde, perdido</source>
        <translation>005:No reply, missing</translation>
    </message>
    <message>
        <source>006:Tipo ID incorrecto</source>
        <translation>006:Wrong ID type</translation>
    </message>
    <message>
        <source>007:Error Orden retorno Lazo</source>
        <translation>007:Loop return order error</translation>
    </message>
    <message>
        <source>008 Circuito abierto módulo</source>
        <translation>008 Module open circuit</translation>
    </message>
    <message>
        <source>010:Prealarma</source>
        <translation>010:Pre-alarm</translation>
    </message>
    <message>
        <source>024:EQUIPO anulado</source>
        <translation>024:DEVICE disabled</translation>
    </message>
    <message>
        <source>033:Cortocircuito</source>
        <translation>033:Short circuit</translation>
    </message>
    <message>
        <source>034:Módulo Salida Actv. Test</source>
        <translation>034:Output module test on</translation>
    </message>
    <message>
        <source>035:Módulo Salida Desact. Test</source>
        <translation>035:Output module test off</translation>
    </message>
    <message>
        <source>037:Módulo Aux. Activado</source>
        <translation>037:Aux. module activated</translation>
    </message>
    <message>
        <source>039:Fallo señal CDI-LMS</source>
        <translation>039:CDI-LMS signal fault</translation>
    </message>
    <message>
        <source>041:Avería supervisión CDI-LMS</source>
        <translation>041:CDI-LMS supervision fault</translation>
    </message>
    <message>
        <source>043:OPTIPLEX fallo configuración sensor</source>
        <translation>043:OPTIPLEX detector configuration fault</translation>
    </message>
    <message>
        <source>044:Alarma Técnica</source>
        <translation>044:Technical alarm</translation>
    </message>
    <message>
        <source>045:Avería en Fuente Alimentación</source>
        <translation>045:Power supply fault</translation>
    </message>
    <message>
        <source>048:Avería Módulo Potenciador de lazo</source>
        <translation>048:Loop booster module fault</translation>
    </message>
    <message>
        <source>050:Alarma térmica</source>
        <translation>050:Heat alarm</translation>
    </message>
    <message>
        <source>055:Sensor View dirección inválida</source>
        <translation>055:View detector invalid address</translation>
    </message>
    <message>
        <source>056:Sistema Extinción Disparado</source>
        <translation>056:Extinguishing system released</translation>
    </message>
    <message>
        <source>058:FUEGO 1 (Primera condición)</source>
        <translation>058:FIRE 1 (first condition)</translation>
    </message>
    <message>
        <source>060:Entrada Circuito Abierto</source>
        <translation>060:Input open circuit</translation>
    </message>
    <message>
        <source>061:Salida Circuito Abierto</source>
        <translation>061:Output open circuit</translation>
    </message>
    <message>
        <source>062:1Entrada Cortocircuito</source>
        <translation>062:1Input short circuit</translation>
    </message>
    <message>
        <source>063:Salida Cortocircuito</source>
        <translation>063:Output short circuit</translation>
    </message>
    <message>
        <source>064:Avería F.A. Externa</source>
        <translation>064:External PSU fault</translation>
    </message>
    <message>
        <source>074:Grupo Anulado</source>
        <translation>074:Group disabled</translation>
    </message>
    <message>
        <source>076:Módulo Pulsador Activado</source>
        <translation>076:Call point module activated</translation>
    </message>
    <message>
        <source>078:Sirenas Activadas</source>
        <translation>078:Sounders activated</translation>
    </message>
    <message>
        <source>080:Módulo activado</source>
        <translation>080:Module activated</translation>
    </message>
    <message>
        <source>088:Módulo Aux Activado</source>
        <translation>088:Aux module activated</translation>
    </message>
    <message>
        <source>090:Avería entrada de equipo</source>
        <translation>090:Device input fault</translation>
    </message>
    <message>
        <source>135:Zona en prueba</source>
        <translation>135:Zone in test</translation>
    </message>
    <message>
        <source>136:Zona Activada</source>
        <translation>136:Zone activated</translation>
    </message>
    <message>
        <source>137:Zona Anulada  TODAS ENTRADAS</source>
        <translation>137:Zone disabled  ALL INPUTS</translation>
    </message>
    <message>
        <source>138:Evacuación</source>
        <translation>138:Evacuation</translation>
    </message>
    <message>
        <source>143:Circuito abierto en Lazo</source>
        <translation>143:Loop open circuit</translation>
    </message>
    <message>
        <source>145:Activac. Sirena/Relé Test</source>
        <translation>145:Sounder/relay test on</translation>
    </message>
    <message>
        <source>147:Fallo Comunicaciones</source>
        <translation>147:Communications fault</translation>
    </message>
    <message>
        <source>148:Perdida total en Lazo </source>
        <translation>148:Total loss on loop </translation>
    </message>
    <message>
        <source>149:Perdida parcial en Lazo</source>
        <translation>149:Partial loss on loop</translation>
    </message>
    <message>
        <source>159:Sirenas Anuladas</source>
        <translation>159:Sounders disabled</translation>
    </message>
    <message>
        <source>161:Silencio Interno</source>
        <translation>161:Internal silence</translation>
    </message>
    <message>
        <source>165:Activada Salida Remota</source>
        <translation>165:Remote output activated</translation>
    </message>
    <message>
        <source>176:Prueba Llamada Remota</source>
        <translation>176:Remote call test</translation>
    </message>
    <message>
        <source>178:Fallo Llamada remota</source>
        <translation>178:Remote call fault</translation>
    </message>
    <message>
        <source>180:Habilitado Control E.Fuego</source>
        <translation>180:Fire ctrl enabled</translation>
    </message>
    <message>
        <source>181:Sirena o Relé Anulado</source>
        <translation>181:Sounder or relay disabled</translation>
    </message>
    <message>
        <source>183:Anulado Relé Avería</source>
        <translation>183:Fault relay disabled</translation>
    </message>
    <message>
        <source>199:Fallo Zona</source>
        <translation>199:Zone fault</translation>
    </message>
    <message>
        <source>200:Fallo Zona</source>
        <translation>200:Zone fault</translation>
    </message>
    <message>
        <source>265:Cortocircuito Tarjeta Lazo</source>
        <translation>265:Loop card short circuit</translation>
    </message>
    <message>
        <source>277:Lazo en circuito abierto</source>
        <translation>277:Loop open circuit</translation>
    </message>
    <message>
        <source>289:Fallo Alimentación</source>
        <translation>289:Power supply fault</translation>
    </message>
    <message>
        <source>290:Fallo Cargador Fuente</source>
        <translation>290:PSU charger fault</translation>
    </message>
    <message>
        <source>291:Batería Baja</source>
        <translation>291:Low battery</translation>
    </message>
    <message>
        <source>292:Avería de Baterias</source>
        <translation>292:Battery fault</translation>
    </message>
    <message>
        <source>296:Activado Watchdog CPU</source>
        <translation>296:CPU watchdog activated</translation>
    </message>
    <message>
        <source>306:Sirena 2 Cortocircuito</source>
        <translation>306:Sounder 2 short circuit</translation>
    </message>
    <message>
        <source>307:Sirena 1 Cortocircuito</source>
        <translation>307:Sounder 1 short circuit</translation>
    </message>
    <message>
        <source>308:Sirena 2 Circuito Abierto</source>
        <translation>308:Sounder 2 open circuit</translation>
    </message>
    <message>
        <source>309: Sirena 1 Circuito Abierto</source>
        <translation>309: Sounder 1 open circuit</translation>
    </message>
    <message>
        <source>310:Sirena 2 Fallo relé</source>
        <translation>310:Sounder 2 relay fault</translation>
    </message>
    <message>
        <source>311:Sirena 1 Fallo relé</source>
        <translation>311:Sounder 1 relay fault</translation>
    </message>
    <message>
        <source>313: Sirena 3 Cortocircuito</source>
        <translation>313: Sounder 3 short circuit</translation>
    </message>
    <message>
        <source>314:Sirena 4 Cortocircuito</source>
        <translation>314:Sounder 4 short circuit</translation>
    </message>
    <message>
        <source>315:Sirena 3 Circuito Abierto</source>
        <translation>315:Sounder 3 open circuit</translation>
    </message>
    <message>
        <source>316:Sirena 4 Circuito Abierto</source>
        <translation>316:Sounder 4 open circuit</translation>
    </message>
    <message>
        <source>317:Sirena 3 Fallo relé</source>
        <translation>317:Sounder 3 relay fault</translation>
    </message>
    <message>
        <source>318:Sirena 4 Fallo relé</source>
        <translation>318:Sounder 4 relay fault</translation>
    </message>
    <message>
        <source>324:Fallo salida auxiliar 1</source>
        <translation>324:Auxiliary output 1 fault</translation>
    </message>
    <message>
        <source>325:Fallo salida auxiliar 2</source>
        <translation>325:Auxiliary output 2 fault</translation>
    </message>
    <message>
        <source>326:Fallo alimentación: Crowbar</source>
        <translation>326:Power supply fault: Crowbar</translation>
    </message>
    <message>
        <source>332:Fallo Ext. F. Alimentación</source>
        <translation>332:Ext. power supply fault</translation>
    </message>
    <message>
        <source>333:F. Ext. FA doble camino T.</source>
        <translation>333:Ext. PSU dual path T. fault</translation>
    </message>
    <message>
        <source>334:Baja Red aliment. AC</source>
        <translation>334:AC mains supply low</translation>
    </message>
    <message>
        <source>369:Avería Fuente Alimentación seguridad</source>
        <translation>369:Safety power supply fault</translation>
    </message>
    <message>
        <source>378:Fallo externo Sistema de Extinción</source>
        <translation>378:Extinguishing system external fault</translation>
    </message>
    <message>
        <source>379:Fallo ruta TX Sistema de Extinción</source>
        <translation>379:Extinguishing system TX route fault</translation>
    </message>
    <message>
        <source>387:Avería Aspiración</source>
        <translation>387:Aspiration fault</translation>
    </message>
    <message>
        <source>388:Avería Flujo Aspiración</source>
        <translation>388:Aspiration flow fault</translation>
    </message>
    <message>
        <source>401:Prueba con sirenas</source>
        <translation>401:Test with sounders</translation>
    </message>
    <message>
        <source>402:Prueba sin sirenas</source>
        <translation>402:Test without sounders</translation>
    </message>
    <message>
        <source>403:Prueba automática</source>
        <translation>403:Automatic test</translation>
    </message>
    <message>
        <source>405:Avería Fuente Alimentación</source>
        <translation>405:Power supply fault</translation>
    </message>
    <message>
        <source>406:Avería Módulo Fuente Alimentación</source>
        <translation>406:Power supply module fault</translation>
    </message>
    <message>
        <source>407:Avería Fuente Alimentación Auxiliar</source>
        <translation>407:Auxiliary power supply fault</translation>
    </message>
    <message>
        <source>419:Avería cableado / ri baterías</source>
        <translation>419:Wiring / battery ri fault</translation>
    </message>
    <message>
        <source>420:Fallo placa de expansión</source>
        <translation>420:Expansion board fault</translation>
    </message>
    <message>
        <source>421:Fuente Auxiliar desconectada</source>
        <translation>421:Auxiliary supply disconnected</translation>
    </message>
    <message>
        <source>Valor: </source>
        <translation>Value: </translation>
    </message>
    <message>
        <source>AL: Z</source>
        <translation>AL: Z</translation>
    </message>
    <message>
        <source>AV: Z</source>
        <translation>FT: Z</translation>
    </message>
    <message>
        <source> ALARMA</source>
        <translation> ALARM</translation>
    </message>
    <message>
        <source> FALLO</source>
        <translation> FAULT</translation>
    </message>
    <message>
        <source> PREALARMA</source>
        <translation> PRE-ALARM</translation>
    </message>
    <message>
        <source> ANULADO</source>
        <translation> DISABLED</translation>
    </message>
    <message>
        <source> EN PRUEBA</source>
        <translation> IN TEST</translation>
    </message>
    <message>
        <source> ALIMENTACIÓN</source>
        <translation> POWER SUPPLY</translation>
    </message>
    <message>
        <source> FALLO DE SISTEMA</source>
        <translation> SYSTEM FAULT</translation>
    </message>
    <message>
        <source>SILENCIAR
ZUMBADOR</source>
        <translation>SILENCE
BUZZER</translation>
    </message>
    <message>
        <source>SILENCIAR/
REACTIVAR</source>
        <translation>SILENCE/
RESOUND</translation>
    </message>
    <message>
        <source> PRUEBA</source>
        <translation> TEST</translation>
    </message>
    <message>
        <source> ALARMA </source>
        <translation> ALARM </translation>
    </message>
    <message>
        <source> PREALARMA </source>
        <translation> PRE-ALARM </translation>
    </message>
    <message>
        <source>SILENCIAR SIRENAS </source>
        <translation>SILENCE SOUNDERS </translation>
    </message>
    <message>
        <source>ALIMENTACION </source>
        <translation>POWER SUPPLY </translation>
    </message>
    <message>
        <source> FALLOS</source>
        <translation> FAULTS</translation>
    </message>
    <message>
        <source> EVACUACIÓN</source>
        <translation> EVACUATION</translation>
    </message>
    <message>
        <source> DESHABILITADO</source>
        <translation> DISABLED</translation>
    </message>
    <message>
        <source>SILENCIAR
REACTIVAR</source>
        <translation>SILENCE
RESOUND</translation>
    </message>
    <message>
        <source>Sin alarmas</source>
        <translation>No alarms</translation>
    </message>
    <message>
        <source>Sin averias</source>
        <translation>No faults</translation>
    </message>
    <message>
        <source>Sin eventos</source>
        <translation>No events</translation>
    </message>
    <message>
        <source>Sirenas activadas</source>
        <translation>Sounders active</translation>
    </message>
    <message>
        <source>Bomberos</source>
        <translation>Fire brigade</translation>
    </message>
    <message>
        <source>Avería procesador</source>
        <translation>Processor fault</translation>
    </message>
    <message>
        <source>Anulados</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Avería sirenas</source>
        <translation>Sounder fault</translation>
    </message>
    <message>
        <source>Avería zumbador</source>
        <translation>Buzzer fault</translation>
    </message>
    <message>
        <source>Prueba</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Reposo</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Compruebe la conexión a internet</source>
        <translation>Check the internet connection</translation>
    </message>
    <message>
        <source>Corto circuito en lazo</source>
        <translation>Loop short circuit</translation>
    </message>
    <message>
        <source>Circuito abierto en lazo</source>
        <translation>Loop open circuit</translation>
    </message>
    <message>
        <source>AVERIAS: </source>
        <translation>FAULTS: </translation>
    </message>
    <message>
        <source>ACUSTICO </source>
        <translation>SOUNDER </translation>
    </message>
    <message>
        <source>AVISO DE FUEGO</source>
        <translation>FIRE SIGNAL</translation>
    </message>
    <message>
        <source>EXTINCION</source>
        <translation>EXTINGUISHING</translation>
    </message>
    <message>
        <source>AVISO DE AVERIA</source>
        <translation>FAULT SIGNAL</translation>
    </message>
    <message>
        <source>Avería de salida supervisada</source>
        <translation>Supervised output fault</translation>
    </message>
    <message>
        <source>desactivado zona</source>
        <translation>zone disabled</translation>
    </message>
    <message>
        <source>Modo de prueba audible</source>
        <translation>Audible test mode</translation>
    </message>
    <message>
        <source>  AVER</source>
        <translation>  FLT</translation>
    </message>
    <message>
        <source>  DESACT</source>
        <translation>  DISAB</translation>
    </message>
    <message>
        <source>FUEGO: </source>
        <translation>FIRE: </translation>
    </message>
    <message>
        <source>EVACUACIÓN: </source>
        <translation>EVACUATION: </translation>
    </message>
    <message>
        <source>ALERTA: </source>
        <translation>ALERT: </translation>
    </message>
    <message>
        <source>SEGURIDAD: </source>
        <translation>SECURITY: </translation>
    </message>
    <message>
        <source>AVERÍA: </source>
        <translation>FAULT: </translation>
    </message>
    <message>
        <source>DESACTIVACIÓN: </source>
        <translation>DISABLEMENT: </translation>
    </message>
    <message>
        <source>ALARMA TÉCNICA: </source>
        <translation>TECHNICAL ALARM: </translation>
    </message>
    <message>
        <source>PRUEBA: </source>
        <translation>TEST: </translation>
    </message>
    <message>
        <source>MODO DE PRUEBA</source>
        <translation>TEST MODE</translation>
    </message>
    <message>
        <source>CENTRAL SYNCRO</source>
        <translation>SYNCRO PANEL</translation>
    </message>
    <message>
        <source>Alimentación</source>
        <translation>Power supply</translation>
    </message>
    <message>
        <source>Prealarma</source>
        <translation>Pre-alarm</translation>
    </message>
    <message>
        <source>Ruta de fuego activada</source>
        <translation>Fire routing active</translation>
    </message>
    <message>
        <source>En prueba</source>
        <translation>In test</translation>
    </message>
    <message>
        <source>Desactivación general</source>
        <translation>General disablement</translation>
    </message>
    <message>
        <source>Silenciar alarma</source>
        <translation>Silence alarm</translation>
    </message>
    <message>
        <source>Reposición</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>FALLO/
PRUEBA</source>
        <translation>FAULT/
TEST</translation>
    </message>
    <message>
        <source>Zona anulada</source>
        <translation>Zone disabled</translation>
    </message>
    <message>
        <source>Zona en prueba</source>
        <translation>Zone in test</translation>
    </message>
    <message>
        <source>Fallo tierra</source>
        <translation>Earth fault</translation>
    </message>
    <message>
        <source>Fallo alimentación</source>
        <translation>Power supply fault</translation>
    </message>
    <message>
        <source>Fallo sistema</source>
        <translation>System fault</translation>
    </message>
    <message>
        <source>Fallo sirenas</source>
        <translation>Sounder fault</translation>
    </message>
    <message>
        <source>En servicio</source>
        <translation>In service</translation>
    </message>
    <message>
        <source>Zumbador silenciado</source>
        <translation>Buzzer silenced</translation>
    </message>
    <message>
        <source>AVERIA/
PRUEBA</source>
        <translation>FAULT/
TEST</translation>
    </message>
    <message>
        <source>Sirenas silenciadas</source>
        <translation>Sounders silenced</translation>
    </message>
    <message>
        <source>Rearme</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>FALLO</source>
        <translation>FAULT</translation>
    </message>
    <message>
        <source>Central silenciada</source>
        <translation>Panel silenced</translation>
    </message>
    <message>
        <source>Fuera de servicio</source>
        <translation>Out of service</translation>
    </message>
    <message>
        <source>Sirenas temporizadas</source>
        <translation>Sounders delayed</translation>
    </message>
    <message>
        <source>Anulación</source>
        <translation>Disablement</translation>
    </message>
    <message>
        <source>Silenciar central</source>
        <translation>Silence panel</translation>
    </message>
    <message>
        <source>Activar sirenas</source>
        <translation>Activate sounders</translation>
    </message>
    <message>
        <source>Empresa: </source>
        <translation>Company: </translation>
    </message>
    <message>
        <source>Instalador: </source>
        <translation>Installer: </translation>
    </message>
    <message>
        <source>Identificador: </source>
        <translation>Identifier: </translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Instalador</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Referencia</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source> TAMPER : </source>
        <translation> TAMPER : </translation>
    </message>
    <message>
        <source>Osc.</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Luz</source>
        <translation>Light</translation>
    </message>
    <message>
        <source> ALIMENTACIÓN : </source>
        <translation> SUPPLY : </translation>
    </message>
    <message>
        <source>Insuf.</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Bien</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>SALIDAS</source>
        <translation>OUTPUTS</translation>
    </message>
    <message>
        <source>Salida %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>ENTRADAS</source>
        <translation>INPUTS</translation>
    </message>
    <message>
        <source>Envío a la CRA</source>
        <translation>Send to the ARC</translation>
    </message>
    <message>
        <source>ESTADO GENERAL</source>
        <translation>GENERAL STATUS</translation>
    </message>
    <message>
        <source>DESACTIVADO</source>
        <translation>DISABLED</translation>
    </message>
    <message>
        <source>Buscando módulo</source>
        <translation>Searching for module</translation>
    </message>
    <message>
        <source>Buscando SIM</source>
        <translation>Searching for SIM</translation>
    </message>
    <message>
        <source>Registrándose</source>
        <translation>Registering</translation>
    </message>
    <message>
        <source>CONECTADO A LA RED</source>
        <translation>CONNECTED TO NETWORK</translation>
    </message>
    <message>
        <source>CONECTADO A INTERNET</source>
        <translation>CONNECTED TO INTERNET</translation>
    </message>
    <message>
        <source>CONECTADO A RECEPTORA</source>
        <translation>CONNECTED TO RECEIVER</translation>
    </message>
    <message>
        <source>SIN CONEXIÓN A RECEPTORA</source>
        <translation>NO CONNECTION TO RECEIVER</translation>
    </message>
    <message>
        <source>Central no programada</source>
        <translation>Fire panel not programmed</translation>
    </message>
    <message>
        <source>desconectado</source>
        <translation>disconnected</translation>
    </message>
    <message>
        <source>CONECTADA</source>
        <translation>CONNECTED</translation>
    </message>
    <message>
        <source>I: </source>
        <translation>L: </translation>
    </message>
    <message>
        <source>B: </source>
        <translation>G: </translation>
    </message>
    <message>
        <source>   Cobertura:</source>
        <translation>   Coverage:</translation>
    </message>
    <message>
        <source>Módulo GSM:  </source>
        <translation>GSM module:  </translation>
    </message>
    <message>
        <source>Abierto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Esperando ...</source>
        <translation>Waiting ...</translation>
    </message>
    <message>
        <source>Conectando con BC600 </source>
        <translation>Connecting to BC600 </translation>
    </message>
    <message>
        <source>Conectado a la Central BC600</source>
        <translation>Connected to the BC600 fire panel</translation>
    </message>
    <message>
        <source>Importar el listado de zonas</source>
        <translation>Import the zone list</translation>
    </message>
    <message>
        <source>Exportar el listado de zonas</source>
        <translation>Export the zone list</translation>
    </message>
    <message>
        <source>Importar el listado de operadoras</source>
        <translation>Import the operator list</translation>
    </message>
    <message>
        <source>Exportar el listado de operadoras</source>
        <translation>Export the operator list</translation>
    </message>
    <message>
        <source>Importar el listado de eventos</source>
        <translation>Import the event list</translation>
    </message>
    <message>
        <source>Exportar el listado de eventos</source>
        <translation>Export the event list</translation>
    </message>
    <message>
        <source>Listado de zonas (*.txt)</source>
        <translation>Zone list (*.txt)</translation>
    </message>
    <message>
        <source>Listado de operadoras (*.txt)</source>
        <translation>Operator list (*.txt)</translation>
    </message>
    <message>
        <source>Listado de eventos (*.txt)</source>
        <translation>Event list (*.txt)</translation>
    </message>
    <message>
        <source>Error al guardar : </source>
        <translation>Error saving : </translation>
    </message>
    <message>
        <source>Una celda contiene una coma</source>
        <translation>A cell contains a comma</translation>
    </message>
    <message>
        <source>Se borrarán todas las zonas programadas del circuito<byte value="xd" />
¿Está seguro?</source>
        <translation>All the zones programmed in the communicator will be erased<byte value="xd" />
Are you sure?</translation>
    </message>
    <message>
        <source>Se borrarán todos los eventos programados del circuito<byte value="xd" />
¿Está seguro?</source>
        <translation>All the events programmed in the communicator will be erased<byte value="xd" />
Are you sure?</translation>
    </message>
    <message>
        <source>Se borrarán todas las operadoras del circuito<byte value="xd" />
¿Está seguro?</source>
        <translation>All the operators of the communicator will be erased<byte value="xd" />
Are you sure?</translation>
    </message>
    <message>
        <source>Borrando el listado de operadoras</source>
        <translation>Erasing the operator list</translation>
    </message>
    <message>
        <source>Este fichero no es correcto</source>
        <translation>This file is not valid</translation>
    </message>
    <message>
        <source>No se ha podido borrar la tabla del circuito</source>
        <translation>The communicator table could not be erased</translation>
    </message>
    <message>
        <source>Un valor contiene un salto de línea: </source>
        <translation>A value contains a line break: </translation>
    </message>
    <message>
        <source>Un valor contiene caracteres que no se pueden guardar: </source>
        <translation>A value contains characters that cannot be saved: </translation>
    </message>
    <message>
        <source>Si desea guardar una plantilla con todos los campos, pulse [Todo]<byte value="xd" />
Si desea guardar una plantilla con los campos marcados, pulse [Rojo]</source>
        <translation>To save a template with all the fields, press [All]<byte value="xd" />
To save a template with the marked fields, press [Red]</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Crear plantilla </source>
        <translation>Create template </translation>
    </message>
    <message>
        <source>Plantilla (*.pla)</source>
        <translation>Template (*.pla)</translation>
    </message>
    <message>
        <source>Esta plantilla ya existe, ¿desea sobreescribirla?</source>
        <translation>This template already exists, do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Se ha producido un error al guardar la plantilla<byte value="xd" />
<byte value="xd" />
ERROR : </source>
        <translation>An error occurred while saving the template<byte value="xd" />
<byte value="xd" />
ERROR : </translation>
    </message>
    <message>
        <source>Importar plantilla</source>
        <translation>Import template</translation>
    </message>
    <message>
        <source>Se ha producido un error al cargar la plantilla<byte value="xd" />
<byte value="xd" />
ERROR : </source>
        <translation>An error occurred while loading the template<byte value="xd" />
<byte value="xd" />
ERROR : </translation>
    </message>
    <message>
        <source>El fichero es demasiado grande</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>El texto del fichero no se puede leer</source>
        <translation>The file text cannot be read</translation>
    </message>
    <message>
        <source>Plantilla  </source>
        <translation>Template  </translation>
    </message>
    <message>
        <source>    Plantilla cargada con errores    </source>
        <translation>    Template loaded with errors    </translation>
    </message>
    <message>
        <source>Líneas no aplicadas: </source>
        <translation>Lines not applied: </translation>
    </message>
    <message>
        <source>    Plantilla creada correctamente    </source>
        <translation>    Template created successfully    </translation>
    </message>
    <message>
        <source>    Plantilla cargada    </source>
        <translation>    Template loaded    </translation>
    </message>
    <message>
        <source>Esta plantilla no es correcta</source>
        <translation>This template is not valid</translation>
    </message>
    <message>
        <source>El tipo de central de la plantilla y del equipo no coinciden</source>
        <translation>The fire panel type of the template and of the communicator do not match</translation>
    </message>
    <message>
        <source>La lectura de la configuración no ha terminado: el equipo no responde</source>
        <translation>The configuration read did not finish: the device does not answer</translation>
    </message>
    <message>
        <source>Tabla %1, fila %2 (%3)</source>
        <translation>Table %1, row %2 (%3)</translation>
    </message>
    <message>
        <source>Se ha perdido la comunicación con el equipo durante la programación.<byte value="xd" />
</source>
        <translation>Communication with the device was lost during the programming.<byte value="xd" />
</translation>
    </message>
    <message>
        <source>No se han podido programar estos campos:<byte value="xd" />
</source>
        <translation>These fields could not be programmed:<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Rechazados por el equipo:</source>
        <translation>Refused by the device:</translation>
    </message>
    <message>
        <source>No enviados tras un rechazo en su tabla:</source>
        <translation>Not sent after a refusal in their table:</translation>
    </message>
    <message>
        <source>El equipo no ha confirmado el valor:</source>
        <translation>The device did not confirm the value:</translation>
    </message>
    <message>
        <source>Sin respuesta del equipo:</source>
        <translation>No answer from the device:</translation>
    </message>
    <message>
        <source><byte value="xd" />
Los campos no programados siguen marcados en rojo.</source>
        <translation><byte value="xd" />
The fields not programmed are still marked in red.</translation>
    </message>
    <message>
        <source>Programando</source>
        <translation>Programming</translation>
    </message>
    <message>
        <source>Se borrarán los valores actuales y se restaurarán los valores de fábrica<byte value="xd" />
<byte value="xd" />
¿Está  usted de acuerdo?</source>
        <translation>The current values will be erased and the factory values restored<byte value="xd" />
<byte value="xd" />
Do you agree?</translation>
    </message>
    <message>
        <source>Restaurando</source>
        <translation>Restoring</translation>
    </message>
    <message>
        <source>No se han podido restaurar los valores de fábrica</source>
        <translation>The factory values could not be restored</translation>
    </message>
    <message>
        <source>SISTEMA</source>
        <translation>SYSTEM</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Velocidad:</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>Fichero:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Dirección:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Listado de zonas</source>
        <translation>Zone list</translation>
    </message>
    <message>
        <source>110=Fuego</source>
        <translation>110=Fire</translation>
    </message>
    <message>
        <source>111=Humo</source>
        <translation>111=Smoke</translation>
    </message>
    <message>
        <source>112=Combustión</source>
        <translation>112=Combustion</translation>
    </message>
    <message>
        <source>113=Detector de flujo (agua)</source>
        <translation>113=Water flow detector</translation>
    </message>
    <message>
        <source>114=Calor</source>
        <translation>114=Heat</translation>
    </message>
    <message>
        <source>115=Pulsador</source>
        <translation>115=Call point</translation>
    </message>
    <message>
        <source>116=Detector de conducto</source>
        <translation>116=Duct detector</translation>
    </message>
    <message>
        <source>117=Detector de alarma</source>
        <translation>117=Alarm detector</translation>
    </message>
    <message>
        <source>Código Contact ID a la App</source>
        <translation>Contact ID code to the App</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Instalador:</source>
        <translation>Installer:</translation>
    </message>
    <message>
        <source>Referencia:</source>
        <translation>Reference:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>PIN SIM:</source>
        <translation>SIM PIN:</translation>
    </message>
    <message>
        <source>Dirección IP:</source>
        <translation>IP address:</translation>
    </message>
    <message>
        <source>Puerta de enlace:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>Máscara:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>DNS primario:</source>
        <translation>Primary DNS:</translation>
    </message>
    <message>
        <source>DNS secundario:</source>
        <translation>Secondary DNS:</translation>
    </message>
    <message>
        <source>Teléfono SIM:</source>
        <translation>SIM phone:</translation>
    </message>
    <message>
        <source>Partes activas:</source>
        <translation>Active parts:</translation>
    </message>
    <message>
        <source>Contraseña SMS:</source>
        <translation>SMS password:</translation>
    </message>
    <message>
        <source>FRANJA HORARIA</source>
        <translation>TIME ZONE</translation>
    </message>
    <message>
        <source>Código de programación:</source>
        <translation>Programming code:</translation>
    </message>
    <message>
        <source>Operadoras GPRS</source>
        <translation>GPRS operators</translation>
    </message>
    <message>
        <source>Teléfonos SMS</source>
        <translation>SMS phones</translation>
    </message>
    <message>
        <source>E-mails</source>
        <translation>E-mails</translation>
    </message>
    <message>
        <source>Usuarios App</source>
        <translation>App users</translation>
    </message>
    <message>
        <source>Servidor de correo</source>
        <translation>Mail server</translation>
    </message>
    <message>
        <source>Servidor SMTP:</source>
        <translation>SMTP server:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Remitente:</source>
        <translation>Sender:</translation>
    </message>
    <message>
        <source>Asunto:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>Transmisión por IP</source>
        <translation>IP transmission</translation>
    </message>
    <message>
        <source>Dirección IP</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Puerto</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Primary</translation>
    </message>
    <message>
        <source>Secundaria</source>
        <translation>Secondary</translation>
    </message>
    <message>
        <source>CRA 1</source>
        <translation>ARC 1</translation>
    </message>
    <message>
        <source>CRA 2</source>
        <translation>ARC 2</translation>
    </message>
    <message>
        <source>Abonado</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Polling (min):</source>
        <translation>Polling (min):</translation>
    </message>
    <message>
        <source>Códigos en hexadecimal</source>
        <translation>Hexadecimal codes</translation>
    </message>
    <message>
        <source>Botón %1</source>
        <translation>Button %1</translation>
    </message>
    <message>
        <source>Cargar tel.</source>
        <translation>Load tel.</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Usuarios de la App</source>
        <translation>App users</translation>
    </message>
    <message>
        <source>Cargar usuario</source>
        <translation>Load user</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Pérdida de comunicaciones</source>
        <translation>Loss of communications</translation>
    </message>
    <message>
        <source>ERROR / RESTAURACIÓN</source>
        <translation>ERROR / RESTORE</translation>
    </message>
    <message>
        <source>Modo pulsante</source>
        <translation>Pulse mode</translation>
    </message>
    <message>
        <source>Salidas activadas por las entradas</source>
        <translation>Outputs activated by the inputs</translation>
    </message>
    <message>
        <source>Config. hard</source>
        <translation>Hardware conf.</translation>
    </message>
    <message>
        <source>Config. soft</source>
        <translation>Software conf.</translation>
    </message>
    <message>
        <source>Leer</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Programar</source>
        <translation>Program</translation>
    </message>
    <message>
        <source><byte value="xd" />
Código de programación demasiado corto. Mínimo 4 caracteres<byte value="xd" />
</source>
        <translation><byte value="xd" />
Programming code too short. Minimum 4 characters<byte value="xd" />
</translation>
    </message>
    <message>
        <source> CODIGO DE PROGRAMACION</source>
        <translation> PROGRAMMING CODE</translation>
    </message>
    <message>
        <source>El circuito está protegido y no se puede acceder a su programación. Para desbloquear entre el código de programación.</source>
        <translation>The communicator is protected and its programming cannot be accessed. To unlock it, enter the programming code.</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source><byte value="xd" />
Comprobando el código de acceso ... <byte value="xd" />
</source>
        <translation><byte value="xd" />
Checking the access code ... <byte value="xd" />
</translation>
    </message>
    <message>
        <source>Error de acceso a RealTime DataBase</source>
        <translation>RealTime DataBase access error</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Correo electrónico: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Alias: </source>
        <translation>Alias: </translation>
    </message>
    <message>
        <source>Guardar cambios</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Clave:</source>
        <translation>Key:</translation>
    </message>
    <message>
        <source>Se ha producido un fallo en la conexión a Internet</source>
        <translation>The internet connection has failed</translation>
    </message>
    <message>
        <source>El campo Empresa no puede estar vacío</source>
        <translation>The Company field cannot be empty</translation>
    </message>
    <message>
        <source>El campo Clave no puede estar vacío</source>
        <translation>The Key field cannot be empty</translation>
    </message>
    <message>
        <source>Clave demasiado corta. Mínimo 6 caracteres</source>
        <translation>Key too short. Minimum 6 characters</translation>
    </message>
    <message>
        <source>No existe esta empresa/instalador/referencia<byte value="xd" />No se pueden guardar los cambios</source>
        <translation>This company/installer/reference does not exist<byte value="xd" />The changes cannot be saved</translation>
    </message>
    <message>
        <source>Clave errónea<byte value="xd" />Por favor, entre la clave correcta</source>
        <translation>Wrong key<byte value="xd" />Please enter the correct key</translation>
    </message>
    <message>
        <source>INFORMACION</source>
        <translation>INFORMATION</translation>
    </message>
    <message>
        <source>Los cambios realizados se han guardado correctamente</source>
        <translation>The changes have been saved</translation>
    </message>
    <message>
        <source>petición perdida</source>
        <translation>request lost</translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>Respuesta no válida del servidor</source>
        <translation>Invalid server answer</translation>
    </message>
    <message>
        <source>Sesión cerrada</source>
        <translation>Session closed</translation>
    </message>
    <message>
        <source>Servicio en la nube no configurado (korvel.ini)</source>
        <translation>Cloud service not configured (korvel.ini)</translation>
    </message>
    <message>
        <source>está vacío</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>no puede contener el carácter "%1"</source>
        <translation>cannot contain the character "%1"</translation>
    </message>
    <message>
        <source>no puede contener caracteres de control</source>
        <translation>cannot contain control characters</translation>
    </message>
    <message>
        <source>El nombre "%1" %2</source>
        <translation>The name "%1" %2</translation>
    </message>
    <message>
        <source>Error de conexión con el servidor: <byte value="xd" />No se pudo resolver el nombre de servidor o su dirección<byte value="xd" />Compruebe la conexión a internet</source>
        <translation>Server connection error: <byte value="xd" />The server name or address could not be resolved<byte value="xd" />Check the internet connection</translation>
    </message>
    <message>
        <source>Error de conexión con el servidor: <byte value="xd" />No se pudo acceder a la base de datos<byte value="xd" />Compruebe la conexión a internet</source>
        <translation>Server connection error: <byte value="xd" />The database could not be reached<byte value="xd" />Check the internet connection</translation>
    </message>
    <message>
        <source>El campo Empresa no puede estar vacío<byte value="xd" />
</source>
        <translation>The Company field cannot be empty<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Hay una nueva versión disponible<byte value="xd" />
</source>
        <translation>A new version is available<byte value="xd" />
</translation>
    </message>
    <message>
        <source><byte value="xd" />
No se ha encontrado ningún equipo para esta empresa/instalador/referencia<byte value="xd" />
</source>
        <translation><byte value="xd" />
No device found for this company/installer/reference<byte value="xd" />
</translation>
    </message>
    <message>
        <source><byte value="xd" />
Los datos empresa/instalador/referencia no existen en la base de datos.<byte value="xd" />
¿Desea darlos de alta?<byte value="xd" />
</source>
        <translation><byte value="xd" />
The company/installer/reference data do not exist in the database.<byte value="xd" />
Do you want to register them?<byte value="xd" />
</translation>
    </message>
    <message>
        <source>EMPRESA: </source>
        <translation>COMPANY: </translation>
    </message>
    <message>
        <source>INSTALADOR: </source>
        <translation>INSTALLER: </translation>
    </message>
    <message>
        <source>REFERENCIA: </source>
        <translation>REFERENCE: </translation>
    </message>
    <message>
        <source>BUSCAR</source>
        <translation>SEARCH</translation>
    </message>
    <message>
        <source>Doble click para acceder al equipo o eliminarlo</source>
        <translation>Double-click to open the device or delete it</translation>
    </message>
    <message>
        <source>INTRODUZCA LA CLAVE</source>
        <translation>ENTER THE KEY</translation>
    </message>
    <message>
        <source>ACEPTAR</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Está conectado remotamente a un equipo<byte value="xd" />
Si desea acceder a otros equipos, primero debe cerrar esta conexión</source>
        <translation>You are connected remotely to a device<byte value="xd" />
To reach other devices, first close this connection</translation>
    </message>
    <message>
        <source><byte value="xd" />
La clave es incorrecta.<byte value="xd" />
Por favor, entre la clave<byte value="xd" />
</source>
        <translation><byte value="xd" />
The key is incorrect.<byte value="xd" />
Please enter the key<byte value="xd" />
</translation>
    </message>
    <message>
        <source><byte value="xd" />
No puede haber una referencia sin instalador<byte value="xd" />
Por favor, entre un instalador o borre la referencia<byte value="xd" />
</source>
        <translation><byte value="xd" />
There cannot be a reference without an installer<byte value="xd" />
Please enter an installer or clear the reference<byte value="xd" />
</translation>
    </message>
    <message>
        <source><byte value="xd" />
Clave demasiado corta. Mínimo 6 caracteres<byte value="xd" />
</source>
        <translation><byte value="xd" />
Key too short. Minimum 6 characters<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Programa no registrado<byte value="xd" />
No se puede acceder al servidor</source>
        <translation>Program not registered<byte value="xd" />
The server cannot be reached</translation>
    </message>
    <message>
        <source><byte value="xd" />
La clave entrada no coincide con la registrada<byte value="xd" />
Por favor, introduzca la clave correcta</source>
        <translation><byte value="xd" />
The key entered does not match the registered one<byte value="xd" />
Please enter the correct key</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Error de conexión con el servidor: <byte value="xd" /></source>
        <translation>Server connection error: <byte value="xd" /></translation>
    </message>
    <message>
        <source>Hay un equipo conectado al puerto USB.<byte value="xd" />
Desconecte el puerto USB antes de conectar por internet</source>
        <translation>A device is connected to the USB port.<byte value="xd" />
Disconnect the USB port before connecting over the internet</translation>
    </message>
    <message>
        <source>Este equipo no está conectado por ADSL pero sí por GPRS<byte value="xd" />
Si quiere acceder al equipo haga doble click en la casilla de GPRS</source>
        <translation>This device is not connected over ADSL but it is over GPRS<byte value="xd" />
To reach the device, double-click the GPRS cell</translation>
    </message>
    <message>
        <source>Este equipo no está conectado por GPRS pero sí por ADSL<byte value="xd" />
Si quiere acceder al equipo haga doble click en la casilla de ADSL</source>
        <translation>This device is not connected over GPRS but it is over ADSL<byte value="xd" />
To reach the device, double-click the ADSL cell</translation>
    </message>
    <message>
        <source>¿Está seguro que quiere eliminar el equipo %1 ?</source>
        <translation>Are you sure you want to delete the device %1 ?</translation>
    </message>
    <message>
        <source>
Último dato recibido: 	</source>
        <translation>
Last data received: 	</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Coordenadas del equipo&lt;/h2&gt; </source>
        <translation>&lt;h2&gt;Device coordinates&lt;/h2&gt; </translation>
    </message>
    <message>
        <source>Coordenadas:</source>
        <translation>Coordinates:</translation>
    </message>
    <message>
        <source>INFO GPS</source>
        <translation>GPS INFO</translation>
    </message>
    <message>
        <source>No se dispone de las coordenadas del equipo</source>
        <translation>The device's coordinates are not available</translation>
    </message>
    <message>
        <source>Las coordenadas del equipo no son válidas: </source>
        <translation>The device's coordinates are not valid: </translation>
    </message>
    <message>
        <source>No se puede mostrar el mapa: </source>
        <translation>The map cannot be shown: </translation>
    </message>
    <message>
        <source>¡ ERROR !<byte value="xd" />Error de conexión con el servidor: <byte value="xd" />Compruebe la conexión a internet</source>
        <translation>ERROR !<byte value="xd" />Server connection error: <byte value="xd" />Check the internet connection</translation>
    </message>
    <message>
        <source>Para acceder remotamente al circuito es necesario tenerlo identificando con el nombre de empresa y el instalador correctos</source>
        <translation>To reach the device remotely it must be identified with the correct company name and installer</translation>
    </message>
    <message>
        <source>¡ ERROR !<byte value="xd" /></source>
        <translation>ERROR !<byte value="xd" /></translation>
    </message>
    <message>
        <source>Formulario de registro</source>
        <translation>Registration form</translation>
    </message>
    <message>
        <source>CORREO ELECTRONICO:</source>
        <translation>E-MAIL:</translation>
    </message>
    <message>
        <source>CONTRASEÑA: </source>
        <translation>PASSWORD: </translation>
    </message>
    <message>
        <source>ALIAS: </source>
        <translation>ALIAS: </translation>
    </message>
    <message>
        <source>CLAVE:</source>
        <translation>KEY:</translation>
    </message>
    <message>
        <source>Nuevo usuario</source>
        <translation>New user</translation>
    </message>
    <message>
        <source>(*) Campos obligatorios</source>
        <translation>(*) Required fields</translation>
    </message>
    <message>
        <source>Iniciar sesión</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>&lt;a href="#"&gt;¿Olvidó la contraseña?&lt;/a&gt;</source>
        <translation>&lt;a href="#"&gt;Forgot your password?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>¡ ATENCION !<byte value="xd" />Para pedir la contraseña debe entrar el Correo electrónico<byte value="xd" /></source>
        <translation>ATTENTION !<byte value="xd" />To ask for the password you must enter the e-mail<byte value="xd" /></translation>
    </message>
    <message>
        <source>¡ ATENCION !<byte value="xd" />Se ha enviado un mensaje a %1 para restablecer la contraseña</source>
        <translation>ATTENTION !<byte value="xd" />A message has been sent to %1 to reset the password</translation>
    </message>
    <message>
        <source>¡ ERROR !<byte value="xd" />No se podido enviar un mensaje a %1 para restablecer la contraseña</source>
        <translation>ERROR !<byte value="xd" />A message could not be sent to %1 to reset the password</translation>
    </message>
    <message>
        <source>¡ ATENCION !<byte value="xd" />Se ha enviado un mensaje a %1 para su verificación<byte value="xd" />Siga las instrucciones que se indican, y después vuelva a pulsar "Nuevo Usuario"<byte value="xd" /><byte value="xd" />¡ IMPORTANTE !<byte value="xd" />Si abandona esta pantalla antes de verificar el correo, se perderán los datos introducidos</source>
        <translation>ATTENTION !<byte value="xd" />A message has been sent to %1 for its verification<byte value="xd" />Follow the instructions given, then press "New user" again<byte value="xd" /><byte value="xd" />IMPORTANT !<byte value="xd" />If you leave this screen before verifying the e-mail, the data entered will be lost</translation>
    </message>
    <message>
        <source>El campo Correo electrónico no puede estar vacío</source>
        <translation>The E-mail field cannot be empty</translation>
    </message>
    <message>
        <source>El campo Contraseña no puede estar vacío</source>
        <translation>The Password field cannot be empty</translation>
    </message>
    <message>
        <source>Contraseña demasiado corta. Mínimo 6 caracteres</source>
        <translation>Password too short. Minimum 6 characters</translation>
    </message>
    <message>
        <source>¡ ATENCION !<byte value="xd" />Usuario no registrado<byte value="xd" /> Si desea registrarlo pulse en "Nuevo usuario"</source>
        <translation>ATTENTION !<byte value="xd" />User not registered<byte value="xd" /> To register it press "New user"</translation>
    </message>
    <message>
        <source>Faltan datos<byte value="xd" />Pulse "Nuevo usuario" para completar el registro</source>
        <translation>Data missing<byte value="xd" />Press "New user" to complete the registration</translation>
    </message>
    <message>
        <source>No puede haber una referencia sin instalador<byte value="xd" />Por favor, entre un instalador o borre la referencia</source>
        <translation>There cannot be a reference without an installer<byte value="xd" />Please enter an installer or clear the reference</translation>
    </message>
    <message>
        <source>¡ ERROR !<byte value="xd" />El campo Clave no coincide con el de la base de datos<byte value="xd" />Por favor, introduzca la clave correcta</source>
        <translation>ERROR !<byte value="xd" />The Key field does not match the database<byte value="xd" />Please enter the correct key</translation>
    </message>
    <message>
        <source>La empresa, el instalador o la referencia no coinciden con los de este usuario.<byte value="xd" />Por favor, introduzca los datos correctos o registre un nuevo usuario</source>
        <translation>The company, installer or reference do not match those of this user.<byte value="xd" />Please enter the correct data or register a new user</translation>
    </message>
    <message>
        <source>Empresa no dada de alta<byte value="xd" />Por favor, introduzca los datos que faltan</source>
        <translation>Company not registered<byte value="xd" />Please enter the missing data</translation>
    </message>
    <message>
        <source>Correo electrónico no registrado.<byte value="xd" />Por favor, entre los datos solicitados.</source>
        <translation>E-mail not registered.<byte value="xd" />Please enter the requested data.</translation>
    </message>
    <message>
        <source>Correo electrónico no verificado.<byte value="xd" />Siga las instrucciones recibidas en su correo para realizar la verificación<byte value="xd" />Y después vuelva a pulsar "Nuevo Usuario"<byte value="xd" /><byte value="xd" />¡ IMPORTANTE !<byte value="xd" />Si abandona antes de verificar el correo, se perderán los datos introducidos</source>
        <translation>E-mail not verified.<byte value="xd" />Follow the instructions received in your e-mail to verify it<byte value="xd" />Then press "New user" again<byte value="xd" /><byte value="xd" />IMPORTANT !<byte value="xd" />If you leave before verifying the e-mail, the data entered will be lost</translation>
    </message>
    <message>
        <source>Correo electrónico incorrecto.<byte value="xd" />Por favor, asegúrese de entrar un correo válido.</source>
        <translation>Incorrect e-mail.<byte value="xd" />Please make sure you enter a valid e-mail.</translation>
    </message>
    <message>
        <source>Contraseña inválida.<byte value="xd" />Por favor, introduzca la contraseña correcta.</source>
        <translation>Invalid password.<byte value="xd" />Please enter the correct password.</translation>
    </message>
    <message>
        <source>Demasiados intentos de cambio fallidos.<byte value="xd" />Espere un momento y vuelva a intentarlo.</source>
        <translation>Too many failed attempts.<byte value="xd" />Wait a moment and try again.</translation>
    </message>
    <message>
        <source>No se puede acceder ya que este usuario está inhabilitado</source>
        <translation>Access is not possible because this user is disabled</translation>
    </message>
    <message>
        <source>No puede acceder al programa porque no es instalador</source>
        <translation>You cannot use the program because you are not an installer</translation>
    </message>
    <message>
        <source>Error Time Out -&gt; trama: </source>
        <translation>Time-out error -&gt; frame: </translation>
    </message>
    <message>
        <source>Error en el inicio de la trama: </source>
        <translation>Error at the start of frame: </translation>
    </message>
    <message>
        <source>Error al final de la trama: </source>
        <translation>Error at the end of frame: </translation>
    </message>
    <message>
        <source>Error CRC de la trama: </source>
        <translation>CRC error in frame: </translation>
    </message>
    <message>
        <source>No se ha encontrado ninguna actualización</source>
        <translation>No update found</translation>
    </message>
    <message>
        <source>No se ha podido establecer la comunicación con el servidor<byte value="xd" />
</source>
        <translation>Could not communicate with the server<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Error en la conexión TCP: <byte value="xd" />
</source>
        <translation>TCP connection error: <byte value="xd" />
</translation>
    </message>
    <message>
        <source>No se ha podido establecer la comunicación con el servidor de actualizaciones<byte value="xd" />
Compruebe que el puerto del PC esté abierto para recibir datos</source>
        <translation>Could not communicate with the update server<byte value="xd" />
Check that the PC port is open to receive data</translation>
    </message>
    <message>
        <source>Error de conexión con el servidor de actualizaciones: </source>
        <translation>Update server connection error: </translation>
    </message>
    <message>
        <source>Se ha perdido la comunicación con el servidor de Actualizaciones</source>
        <translation>The link with the update server has been lost</translation>
    </message>
    <message>
        <source>Error de conexión con el servidor de actualizaciones: <byte value="xd" />
</source>
        <translation>Update server connection error: <byte value="xd" />
</translation>
    </message>
    <message>
        <source>Servidor de actualizaciones no configurado</source>
        <translation>Update server not configured</translation>
    </message>
    <message>
        <source>ACTUALIZACION</source>
        <translation>UPDATE</translation>
    </message>
    <message>
        <source>La información recibida del servidor de actualizaciones es incorrecta<byte value="xd" />
Se cierra la conexión</source>
        <translation>The information received from the update server is incorrect<byte value="xd" />
The connection is closed</translation>
    </message>
    <message>
        <source>No se ha podido conectar a internet</source>
        <translation>Could not connect to the internet</translation>
    </message>
    <message>
        <source>ERROR EN LA ACTUALIZACION</source>
        <translation>UPDATE ERROR</translation>
    </message>
    <message>
        <source> No hay una nueva actualización</source>
        <translation> There is no new update</translation>
    </message>
    <message>
        <source>Los datos recibidos para la actualización son incorrectos</source>
        <translation>The data received for the update are incorrect</translation>
    </message>
    <message>
        <source>ACTUALIZACION DEL KORVEL: ERROR GRAVE</source>
        <translation>KORVEL UPDATE: SERIOUS ERROR</translation>
    </message>
    <message>
        <source>Envío ... (Bloque %1 / %2)</source>
        <translation>Sending ... (Block %1 / %2)</translation>
    </message>
    <message>
        <source> Iniciando la actualización ...</source>
        <translation> Starting the update ...</translation>
    </message>
    <message>
        <source>Petición bloque %1 / %2</source>
        <translation>Block request %1 / %2</translation>
    </message>
    <message>
        <source><byte value="xd" />
Korvel actualizado a la versión </source>
        <translation><byte value="xd" />
Korvel updated to version </translation>
    </message>
    <message>
        <source>ACTUALIZACION DEL KORVEL: FALLO DE CRC</source>
        <translation>KORVEL UPDATE: CRC FAILURE</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSION</translation>
    </message>
    <message>
        <source>DESCARGAR</source>
        <translation>DOWNLOAD</translation>
    </message>
    <message>
        <source>Versiones a actualizar:</source>
        <translation>Versions to update:</translation>
    </message>
    <message>
        <source>Buscar nuevas versiones a actualizar</source>
        <translation>Search for new versions to update</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Está conectado remotamente a un equipo<byte value="xd" />
Antes de cambiar el idioma debe cerrar esta conexión</source>
        <translation>You are connected remotely to a device<byte value="xd" />
Close this connection before changing the language</translation>
    </message>
    <message>
        <source>Respuesta demasiado grande</source>
        <translation>Answer too large</translation>
    </message>
<message>
        <source>Los textos de los eventos se leen
de la cuenta en la nube: inicie sesión</source>
        <translation>The event texts are read from
the cloud account: sign in</translation>
    </message>
<message>
        <source>E/S</source>
        <translation>I/O</translation>
    </message>
    <message>
        <source>Protección de datos</source>
        <translation>Data protection</translation>
    </message>
    <message>
        <source>Este programa guarda en este ordenador, en sus ajustes locales, el correo electrónico de su cuenta y su contraseña cifrada, para iniciar la sesión al arrancar; "Cerrar sesión" los borra.</source>
        <translation>This program keeps your account's e-mail address and its enciphered password on this computer, in its local settings, to sign you in at start; "Log out" deletes them.</translation>
    </message>
    <message>
        <source>En la nube del programa se guardan su alias, su empresa, su instalador y su referencia, y el registro de las acciones hechas con los equipos (quién, cuándo y qué), que su empresa puede consultar.</source>
        <translation>The program's cloud keeps your alias, company, installer and reference, and the record of the actions taken on the communicators (who, when and what), which your company can consult.</translation>
    </message>
    <message>
        <source>El servicio en la nube no está configurado:<byte value="xd" />
indique CloudAuthUrl, CloudTokenUrl, CloudDatabaseUrl y CloudApiKey en korvel.ini</source>
        <translation>The cloud service is not configured:<byte value="xd" />
set CloudAuthUrl, CloudTokenUrl, CloudDatabaseUrl and CloudApiKey in korvel.ini</translation>
    </message>
    <message>
        <source>El servidor de actualizaciones no está configurado:<byte value="xd" />
indique UpdateServerHost, UpdateServerPort y UpdateLinkKey en korvel.ini</source>
        <translation>The update server is not configured:<byte value="xd" />
set UpdateServerHost, UpdateServerPort and UpdateLinkKey in korvel.ini</translation>
    </message>
</context>
</TS>
